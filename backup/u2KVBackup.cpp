#include "u2KVBackup.h"
#include "backup/kvBackupSeguro.h"
#include "backup/kvTelasBackup.h"
#include "backup/uMensagemAlerta.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

Tf2KVBackup *f2KVBackup = nullptr;

QString TituloDinamicoBackup(const QString &extensao)
{
    return QApplication::applicationName() + QLatin1Char('_') + FormataData(QStringLiteral("DDMMAAAA")) +
           QLatin1Char('_') + FormataHora(QStringLiteral("HHMMSS")) + extensao;
}

QStringList MascarasBaseDados()
{
    return {QStringLiteral("*.db"),  QStringLiteral("*.px"), QStringLiteral("*.xg*"),
            QStringLiteral("*.yg*"), QStringLiteral("*.val"), QStringLiteral("*.mb"),
            QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")};
}

QString AvisoBancoServidor()
{
    if (glbAliasType != QLatin1String("INTRBASE"))
        return QString();
    return QStringLiteral("A base de dados está no servidor Firebird: ela é copiada e restaurada pelas ferramentas "
                          "do próprio servidor (gbak), pelo administrador do servidor. Este backup grava os demais "
                          "arquivos da pasta de dados, como as fotografias.");
}

Tf2KVBackup::Tf2KVBackup(QWidget *parent) : Tf2KVPadraoBackup(parent)
{
    setObjectName(QStringLiteral("f2KVBackup"));
    setWindowTitle(QStringLiteral("Backup/Restore Avançada"));
    SetDirBase(glbPastaAplicacao);
    SetDirDatabase(PastaBancoAberto());
    SetNomeBackup(QStringLiteral("Backup.qxk"));
    SetPastaDestino(glbPastaBackup);
    pubBSalvarFonte = false;
    qx2Backup.SetPastasPermitidas({glbPastaAplicacao});
    kvBackup.SetPastasPermitidas({glbPastaAplicacao});
    lblServidor->setText(AvisoBancoServidor());
    lblServidor->setVisible(!lblServidor->text().isEmpty());
    btnDefaultListClick();
    PreencheListaRestore(DirBackup());
}

void Tf2KVBackup::FormShow()
{
    Tf2KVPadraoBackup::FormShow();
    if (glbAlturaAreaTrabalho > 0 && glbLarguraAreaTrabalho > 0)
        setMaximumSize(glbLarguraAreaTrabalho, glbAlturaAreaTrabalho);
    QFont fonte = listBackup->font();
    QColor cor;
    if (LeFonte(fonte, cor)) {
        AplicaFonte(fonte);
        if (cor.isValid())
            for (QWidget *w : {static_cast<QWidget *>(listBackup), static_cast<QWidget *>(listRestore)}) {
                QPalette p = w->palette();
                p.setColor(QPalette::Text, cor);
                w->setPalette(p);
            }
    }
}

bool Tf2KVBackup::LeFonte(QFont &fonte, QColor &cor)
{
    QString nome, tamanho, corTexto, estilo;
    const QString secao = QStringLiteral("SETTINGS");
    LeIni(glbArquivoIni, secao, QStringLiteral("Backup FontName"), QString(), nome);
    LeIni(glbArquivoIni, secao, QStringLiteral("Backup FontSize"), QString(), tamanho);
    LeIni(glbArquivoIni, secao, QStringLiteral("Backup FontColor"), QString(), corTexto);
    LeIni(glbArquivoIni, secao, QStringLiteral("Backup FontStyle"), QString(), estilo);
    if (nome.trimmed().isEmpty())
        return false;
    fonte.setFamily(nome.trimmed());
    bool ok = false;
    const int pontos = tamanho.trimmed().toInt(&ok);
    if (ok && pontos > 0 && pontos < 100)
        fonte.setPointSize(pontos);
    const qint64 c = corTexto.trimmed().toLongLong(&ok);
    if (ok && c >= 0) // a Windows colour: 0x00BBGGRR
        cor = QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    fonte.setBold(estilo.contains('B'));
    fonte.setItalic(estilo.contains('I'));
    fonte.setUnderline(estilo.contains('U'));
    fonte.setStrikeOut(estilo.contains('S'));
    return true;
}

void Tf2KVBackup::GravaFonte(const QFont &fonte, const QColor &cor)
{
    const QString secao = QStringLiteral("SETTINGS");
    QString estilo = QStringLiteral("N");
    if (fonte.bold())
        estilo += QStringLiteral("B;");
    if (fonte.italic())
        estilo += QStringLiteral("I;");
    if (fonte.underline())
        estilo += QStringLiteral("U;");
    if (fonte.strikeOut())
        estilo += QStringLiteral("S;");
    const QColor c = cor.isValid() ? cor : QColor(Qt::black);
    GravaIni(glbArquivoIni, secao, QStringLiteral("Backup FontName"), fonte.family());
    GravaIni(glbArquivoIni, secao, QStringLiteral("Backup FontSize"), QString::number(fonte.pointSize()));
    GravaIni(glbArquivoIni, secao, QStringLiteral("Backup FontColor"),
             QString::number(qint32(c.red() | (c.green() << 8) | (c.blue() << 16))));
    GravaIni(glbArquivoIni, secao, QStringLiteral("Backup FontStyle"), estilo);
}

void Tf2KVBackup::FormClose()
{
    if (pubBSalvarFonte &&
        ConfirmaSimNao(QStringLiteral("As configurações da fonte foram alteradas.\r\nSalvar as novas configurações?"),
                       QStringLiteral("YES")))
        GravaFonte(listBackup->font(), listBackup->palette().color(QPalette::Text));
    pubBSalvarFonte = false;
    Tf2KVPadraoBackup::FormClose();
}

void Tf2KVBackup::btnDefaultListClick()
{
    Tf2KVPadraoBackup::btnDefaultListClick();
    SetNomeBackup(TituloDinamicoBackup(QStringLiteral(".qxk")));
    SetDirBase(glbPastaAplicacao);
    SetDirDatabase(PastaBancoAberto());
    SetDirBackup(glbPastaBackup);
    SetPastaDestino(DirBackup());
    edtPastaBackup->setText(DirBackup());
    for (const QString &m : MascarasBaseDados())
        ListaArquivos(DirDatabase(), m, listBackup, true);
    btnIniciarBackup->setEnabled(listBackup->count() > 0);
}

void Tf2KVBackup::btnIniciarBackupClick()
{
    QString proposto = NomeBackup();
    const QString titulo =
        kvtelasbackup::TituloDaVez(edtTituloBackup->text(), proposto, TituloDinamicoBackup(QStringLiteral(".qxk")));
    if (proposto != NomeBackup())
        SetNomeBackup(titulo);
    Tf2KVPadraoBackup::btnIniciarBackupClick();
}

void Tf2KVBackup::btnPastaBackupClick()
{
    Tf2KVPadraoBackup::btnPastaBackupClick();
    PreencheListaRestore(edtPastaBackup->text());
}

void Tf2KVBackup::FiltraArquivo(const QString &arquivo, bool &Action)
{
    const QString a = arquivo.toUpper();
    if (a.contains(QLatin1String("PDOXUSRS.")) || a.contains(QLatin1String("PARADOX.")) ||
        QFileInfo(arquivo).suffix().toUpper() == QLatin1String("GID"))
        Action = false;
}

void Tf2KVBackup::DepoisBackup()
{
    if (UltimoBackupOk) {
        const QString proximo = ProximoBackup(glbDiasBackup, glbProximoBackup, QDate::currentDate());
        if (proximo != glbProximoBackup) {
            glbProximoBackup = proximo;
            GravaConfiguracoes();
        }
    }
}

void Tf2KVBackup::DepoisRestauracao()
{
    VerificaBaseDadosAposRestauracao(TextoVerificacaoBackup());
}
