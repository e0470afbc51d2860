#include "backup/kvTelasBackup.h"

#include "backup/kvBackupSeguro.h"
#include "backup/qx2Backup.h"
#include "backup/qxAutoExtrator.h"
#include "backup/qxBackup.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kvtelasbackup
{

QLineEdit *Edicao(QWidget *pai, const char *nome, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

QToolButton *BotaoPasta(QWidget *pai, const char *nome, const QString &dica, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

QPushButton *Botao(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

QGridLayout *ArquivoConteudo(QWidget *pai, QLineEdit *&arquivo, const char *nomeArquivo, QLineEdit *&conteudo,
                             const char *nomeConteudo)
{
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Arquivo de backup"), pai), 0, 0);
    arquivo = Edicao(pai, nomeArquivo, true);
    g->addWidget(arquivo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Conteúdo"), pai), 1, 0);
    conteudo = Edicao(pai, nomeConteudo, true);
    g->addWidget(conteudo, 1, 1);
    return g;
}

bool RestauraArquivo(const QString &arquivo, const QString &extensao, const QString &preparo, Tqx2Backup &qxk,
                     TqxBackup &kvk)
{
    const QFileInfo fi(arquivo);
    if (extensao == QLatin1String(".KVK")) {
        kvk.SetArchiveName(fi.fileName());
        kvk.SetArchivePath(fi.absolutePath() + '/');
        kvk.SetRestoreOption(TqxBackup::roOverride);
        kvk.SetRestorePath(TqxBackup::rpRelative);
        return kvk.StartRestore(preparo, nullptr, QString());
    }
    if (extensao == QLatin1String(".EXE")) {
        QFile f(arquivo);
        const qint64 inicio = f.open(QIODevice::ReadOnly) ? qxAutoExtrator::LocalizaArquivo(f) : -1;
        if (inicio < 0)
            throw EKelvaran(qxAutoExtrator::MensagemSemBackup(qxAutoExtrator::MotivoSemBackup(f)));
        qxk.SetArchiveName(fi.fileName());
        qxk.SetArchivePath(fi.absolutePath() + '/');
        qxk.SetRestoreOption(Tqx2Backup::ro2Override);
        qxk.SetRestorePath(Tqx2Backup::rp2Relative);
        f.seek(inicio);
        return qxk.StartStreamRestore(preparo, &f, nullptr);
    }
    qxk.SetArchiveName(fi.fileName());
    qxk.SetArchivePath(fi.absolutePath() + '/');
    qxk.SetRestoreOption(Tqx2Backup::ro2Override);
    qxk.SetRestorePath(Tqx2Backup::rp2Relative);
    return qxk.StartRestore(preparo, nullptr, QString());
}

QString TituloDaVez(const QString &titulo, QString &proposto, const QString &novo)
{
    if (titulo.trimmed() != proposto)
        return titulo;
    proposto = novo;
    return novo;
}

bool PodeGravarBackup(const QString &arquivo)
{
    if (!QFileInfo::exists(arquivo) && !QFileInfo(arquivo).isSymLink())
        return true;
    return ConfirmaSimNao(QStringLiteral("O arquivo %1 já existe. Substituir?").arg(QDir::toNativeSeparators(arquivo)),
                          QStringLiteral("NO"));
}

QString MensagemBackup(bool ok, Tqx2Backup &qxk, const QString &erroCopia, const QString &bancoCopiado)
{
    if (ok)
        return QStringLiteral("Backup concluído!\r\n\r\nTotal de arquivos previsto: %1\r\n"
                              "Total de arquivos copiados: %2\r\nNível de compressão: %3 %")
                   .arg(qxk.FileCount())
                   .arg(qxk.FilesWorked())
                   .arg(qxk.GetCompressionRate()) +
               (bancoCopiado.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + TextoBancoCopiado(bancoCopiado));
    QString mensagem = QStringLiteral("O backup não foi concluído e nenhum arquivo de backup foi gravado.");
    if (qxk.FaltouEspaco())
        mensagem += QStringLiteral("\r\n\r\n") +
                    QStringLiteral("Não há espaço livre no disco da pasta %1: o arquivo de backup %2 não coube nele. "
                                   "Libere espaço nesse disco, ou escolha outra pasta de destino, e faça o backup "
                                   "novamente.")
                        .arg(QDir::toNativeSeparators(qxk.PastaDoArquivo()), qxk.ArchiveName());
    else if (!erroCopia.isEmpty())
        mensagem += QStringLiteral("\r\n\r\n") + erroCopia;
    return mensagem;
}

} // namespace kvtelasbackup
