#include "kvBackupSeguro.h"
#include "backup/qxArquivoBase.h"
#include "data/kvVezEscrita.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <sqlite3.h>
#include <vector>

namespace
{

// How long a database held by a writer is waited for, in ms.
constexpr int kEsperaMs = 15000;

// One connection of the engine to a file; its failures told in words
// (ExplicaFalhaSqlite: the file, another user's link and where it leads,
// what to do), never in the engine's English.
struct TConexao {
    sqlite3 *db = nullptr;
    QString arquivo;
    int rc = SQLITE_OK; // of the opening
    ~TConexao() { sqlite3_close_v2(db); }
    QString Erro(int codigo = SQLITE_OK) const
    {
        if (codigo == SQLITE_OK)
            codigo = db ? sqlite3_extended_errcode(db) : rc;
        if (codigo == SQLITE_NOMEM || (!db && rc == SQLITE_OK))
            return QStringLiteral("faltou memória ao computador. Feche outros programas e tente novamente.");
        return ExplicaFalhaSqlite(codigo, arquivo, QStringLiteral("tente novamente"));
    }
};

bool abre(TConexao &c, const QString &arquivo, int modo)
{
    c.arquivo = arquivo;
    c.rc = sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &c.db, modo, nullptr);
    if (c.db)
        sqlite3_extended_result_codes(c.db, 1);
    if (c.rc == SQLITE_OK)
        sqlite3_busy_timeout(c.db, kEsperaMs);
    else if (c.db)
        c.rc = sqlite3_extended_errcode(c.db);
    return c.rc == SQLITE_OK;
}

// The file as the restore compares it: resolved where it exists, or its
// folder resolved and its name.
QString resolvido(const QString &arquivo)
{
    const QFileInfo fi(arquivo);
    if (fi.exists())
        return fi.canonicalFilePath();
    const QString pasta = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return pasta.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : pasta + '/' + fi.fileName();
}

// A free name beside `arquivo` for the file it replaces.
QString nomeAnterior(const QString &arquivo)
{
    QString nome = arquivo + QStringLiteral(".kvanterior");
    for (int i = 1; QFileInfo::exists(nome) || QFileInfo(nome).isSymLink(); ++i)
        nome = arquivo + QStringLiteral(".kvanterior%1").arg(i);
    return nome;
}

// The databases a restore replaces, held for it alone until it ends: the
// program's own through its connection, any other through the lock file
// beside it.
class TUsoExclusivo
{
public:
    TUsoExclusivo() = default;
    TUsoExclusivo(const TUsoExclusivo &) = delete;
    TUsoExclusivo &operator=(const TUsoExclusivo &) = delete;
    ~TUsoExclusivo()
    {
        if (prvPrograma && prvPrograma->LiberaExclusivo)
            prvPrograma->LiberaExclusivo();
    }
    // False when another copy of the program has the database open.
    bool Obtem(const QString &arquivo, const TBancoAberto *programa)
    {
        if (programa && programa->ObtemExclusivo) {
            if (!programa->ObtemExclusivo())
                return false;
            prvPrograma = programa;
            return true;
        }
        auto uso = std::make_unique<TUsoBanco>(arquivo);
        if (!uso->Exclusivo())
            return false;
        prvOutros.push_back(std::move(uso));
        return true;
    }

private:
    const TBancoAberto *prvPrograma = nullptr;
    std::vector<std::unique_ptr<TUsoBanco>> prvOutros;
};

bool renomeia(const QString &de, const QString &para)
{
    return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0;
}

} // namespace

void CopiaOnlineBanco(const QString &origem, const QString &destino)
{
    const QString falha = QStringLiteral("Não foi possível copiar a base de dados %1: %2");
    if (!QFileInfo(origem).isFile())
        throw EKelvaran(falha.arg(origem, QStringLiteral("arquivo não encontrado")));
    TConexao de, para;
    if (!abre(de, origem, SQLITE_OPEN_READWRITE))
        throw EKelvaran(falha.arg(origem, de.Erro()));
    QFile::remove(destino);
    if (!abre(para, destino, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        throw EKelvaran(falha.arg(origem, para.Erro()));
    sqlite3_backup *copia = sqlite3_backup_init(para.db, "main", de.db, "main");
    if (!copia)
        throw EKelvaran(falha.arg(origem, para.Erro()));
    // All pages in one step, under one read lock: a consistent copy while
    // other connections wait to write.
    int rc = SQLITE_OK;
    for (int espera = 0;; espera += 50) {
        rc = sqlite3_backup_step(copia, -1);
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || espera >= kEsperaMs)
            break;
        QThread::msleep(50);
    }
    sqlite3_backup_finish(copia);
    if (rc != SQLITE_DONE) {
        const QString erro =
            (rc & 0xff) == SQLITE_FULL
                ? QStringLiteral("não há espaço livre no disco da pasta %1, onde a cópia é feita. Libere espaço "
                                 "nesse disco e tente novamente.")
                      .arg(QDir::toNativeSeparators(QFileInfo(destino).absolutePath()))
                // (the copy is a new file of a folder just opened: what
                // fails is the database read)
                : de.Erro(rc);
        sqlite3_close_v2(para.db);
        para.db = nullptr;
        QFile::remove(destino);
        throw EKelvaran(falha.arg(origem, erro));
    }
}

QString ProblemaBancoSqlite(const QString &arquivo)
{
    const QString nome = QFileInfo(arquivo).fileName();
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("O arquivo %1 do backup não pode ser lido.").arg(nome);
        const QByteArray cabecalho = f.read(16);
        if (cabecalho != QByteArray("SQLite format 3\0", 16))
            return QStringLiteral("O arquivo %1 do backup não é uma base de dados deste programa (tabelas do "
                                  "programa antigo para Windows não podem ser restauradas).")
                .arg(nome);
    }
    TConexao c;
    if (!abre(c, arquivo, SQLITE_OPEN_READONLY))
        return QStringLiteral("A base de dados %1 do backup não pode ser aberta: %2").arg(nome, c.Erro());
    sqlite3_stmt *st = nullptr;
    QString resultado;
    if (sqlite3_prepare_v2(c.db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
        resultado = c.Erro();
    } else {
        if (sqlite3_step(st) == SQLITE_ROW)
            resultado = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        else
            resultado = c.Erro();
        sqlite3_finalize(st);
    }
    if (resultado == QLatin1String("ok"))
        return QString();
    // (what the check found is the engine's English: the user reads what it means)
    return QStringLiteral("A base de dados %1 do backup está danificada: a verificação de integridade encontrou "
                          "problemas nela, e ela não é restaurada. Escolha outra cópia de segurança.")
        .arg(nome);
}

QString MensagemBancoEmUso()
{
    return QStringLiteral("A base de dados está em uso por outra estação de trabalho. Feche o programa nas outras "
                          "estações e tente novamente.");
}

TBancoAberto BancoDoPrograma()
{
    TBancoAberto b;
    TfdmKelvaran *dm = fdmKelvaran;
    if (!dm || dm->Motor() != TMotor::SQLite || !dm->Conectado())
        return b;
    b.Arquivo = dm->ArquivoBancoDados();
    const QString tipo = dm->AliasType(), servidor = dm->ServerName(), ip = dm->IPServer();
    b.Fecha = [dm] { dm->Desconecta(); };
    b.Abre = [dm, tipo, servidor, ip] { dm->Conecta(tipo, servidor, ip, SenhaServidor()); };
    b.ObtemExclusivo = [dm] { return dm->ObtemUsoExclusivo(); };
    b.LiberaExclusivo = [dm] { dm->LiberaUsoExclusivo(); };
    return b;
}

QString PastaBancoAberto()
{
    const QString arquivo = BancoDoPrograma().Arquivo;
    return arquivo.isEmpty() ? glbPastaBaseDados : IncluiBarra(QFileInfo(arquivo).absolutePath());
}

QString TextoBancoCopiado(const QString &arquivo)
{
    return QStringLiteral("Base de dados copiada: %1, a que está aberta neste programa.")
        .arg(QDir::toNativeSeparators(arquivo));
}

TCopiaBanco::TCopiaBanco(const QString &arquivoBanco, TZArquivoBase *arquivo)
    : prvOriginal(QFileInfo(arquivoBanco).absoluteFilePath()), prvPasta(std::make_unique<QTemporaryDir>()),
      prvArquivo(arquivo)
{
    if (!prvPasta->isValid())
        throw EKelvaran(
            QStringLiteral("Não foi possível criar uma pasta temporária para a cópia da base de dados."));
    CopiaOnlineBanco(prvOriginal, Copia());
    if (prvArquivo)
        prvArquivo->DefineFonte(prvOriginal, Copia());
}

TCopiaBanco::~TCopiaBanco()
{
    if (prvArquivo)
        prvArquivo->DefineFonte(prvOriginal, QString());
}

std::unique_ptr<TCopiaBanco> PreparaBackupBanco(QStringList &arquivos, const QString &banco,
                                                TZArquivoBase *arquivo)
{
    const QString vivo = banco.isEmpty() ? QString() : resolvido(banco);
    bool listado = false;
    for (qsizetype i = arquivos.size() - 1; i >= 0; --i) {
        if (CompanheiroSqlite(arquivos[i]))
            arquivos.removeAt(i);
        else if (!vivo.isEmpty() && resolvido(arquivos[i]) == vivo)
            listado = true;
    }
    if (!listado)
        return nullptr;
    // the component reads the copy under the name it listed
    for (const QString &a : std::as_const(arquivos))
        if (resolvido(a) == vivo)
            return std::make_unique<TCopiaBanco>(a, arquivo);
    return nullptr;
}

QString TCopiaBanco::Copia() const
{
    return prvPasta->filePath(QFileInfo(prvOriginal).fileName());
}

bool CompanheiroSqlite(const QString &nome)
{
    for (const char *sufixo : {"-journal", "-wal", "-shm", "-espera", "-uso", "-execucao"})
        if (nome.endsWith(QLatin1String(sufixo), Qt::CaseInsensitive))
            return true;
    return false;
}

QString ProximoBackup(const QString &dias, const QString &proximo, const QDate &hoje)
{
    const QString d = dias.trimmed();
    if (d.isEmpty() || d == QLatin1String("0") || proximo.trimmed() == QLatin1String("0"))
        return proximo;
    bool ok = false;
    const int n = d.toInt(&ok);
    if (!ok || n <= 0)
        return proximo;
    return hoje.addDays(n).toString(QStringLiteral("dd/MM/yyyy"));
}

// ---- staged restore ---------------------------------------------------------

TRestauracaoSegura::TRestauracaoSegura(const QString &pastaBase)
{
    QDir().mkpath(pastaBase);
    prvPasta =
        std::make_unique<QTemporaryDir>(QDir(pastaBase).filePath(QStringLiteral(".kvrestauro-XXXXXX")));
}

TRestauracaoSegura::~TRestauracaoSegura() = default;

QString TRestauracaoSegura::PastaPreparo() const
{
    return prvPasta->isValid() ? QDir(prvPasta->path()).absolutePath() + '/' : QString();
}

void TRestauracaoSegura::Registra(const QString &preparado, const QString &destino)
{
    // a later file for the same place replaces the earlier one
    const QString alvo = resolvido(destino);
    for (Arquivo &a : prvArquivos)
        if (a.destino == alvo) {
            a.preparado = preparado;
            return;
        }
    prvArquivos.append({preparado, alvo});
}

int TRestauracaoSegura::Conclui(const TBancoAberto &banco)
{
    // 1. every staged file is whole, every database sound
    QStringList problemas;
    for (const Arquivo &a : std::as_const(prvArquivos)) {
        if (!QFileInfo(a.preparado).isFile()) {
            problemas
                << QStringLiteral("O arquivo %1 não foi restaurado.").arg(QFileInfo(a.destino).fileName());
            continue;
        }
        if (a.destino.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) {
            const QString p = ProblemaBancoSqlite(a.preparado);
            if (!p.isEmpty())
                problemas << p;
        }
    }
    if (!problemas.isEmpty())
        throw EKelvaran(problemas.join('\n') +
                        QStringLiteral("\n\nNada foi restaurado: os arquivos atuais foram mantidos."));

    const QString vivo = banco.Arquivo.isEmpty() ? QString() : resolvido(banco.Arquivo);
    // 2. the files moved into place, the open database last
    QList<Arquivo> ordem;
    for (const Arquivo &a : std::as_const(prvArquivos))
        if (a.destino != vivo)
            ordem << a;
    const qsizetype outros = ordem.size();
    for (const Arquivo &a : std::as_const(prvArquivos))
        if (a.destino == vivo)
            ordem << a;
    // no other running copy of the program may have a database that is
    // replaced open, nor open one until all is in place
    TUsoExclusivo exclusivo;
    for (const Arquivo &a : std::as_const(ordem))
        if (a.destino.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) &&
            !exclusivo.Obtem(a.destino, a.destino == vivo ? &banco : nullptr))
            throw EKelvaran(MensagemBancoEmUso() +
                            QStringLiteral("\n\nNada foi restaurado: os arquivos atuais foram mantidos."));
    // nothing may keep using the connection the swap closes
    if (ordem.size() > outros && banco.Libera && !banco.Libera())
        throw EKelvaran(QStringLiteral("Feche as outras telas do programa antes de restaurar a base de dados."
                                       "\n\nNada foi restaurado: os arquivos atuais foram mantidos."));

    struct Feito {
        QString destino, anterior; // anterior empty: there was no file
        bool novo = false;         // the new file is in place
    };
    QList<Feito> feitos;
    bool fechado = false;
    auto desfaz = [&]() {
        for (qsizetype i = feitos.size() - 1; i >= 0; --i) {
            const Feito &f = feitos[i];
            if (f.novo)
                QFile::remove(f.destino);
            if (!f.anterior.isEmpty())
                renomeia(f.anterior, f.destino);
        }
    };
    auto falha = [&](const QString &texto) {
        desfaz();
        QString msg = texto + QStringLiteral("\n\nNada foi restaurado: os arquivos atuais foram mantidos.");
        if (fechado && banco.Abre) {
            try {
                banco.Abre();
            } catch (const EKelvaran &e) {
                msg += QStringLiteral("\n") + e.Mensagem();
            }
        }
        throw EKelvaran(msg);
    };
    auto afasta = [&](const QString &destino) -> bool {
        if (!QFileInfo::exists(destino) && !QFileInfo(destino).isSymLink())
            return true;
        const QString anterior = nomeAnterior(destino);
        if (!renomeia(destino, anterior))
            return false;
        feitos.append({destino, anterior, false});
        return true;
    };

    for (const Arquivo &a : std::as_const(ordem)) {
        const bool ehVivo = !vivo.isEmpty() && a.destino == vivo;
        if (ehVivo && banco.Fecha && !fechado) {
            banco.Fecha();
            fechado = true;
        }
        if (!QDir().mkpath(QFileInfo(a.destino).absolutePath()))
            falha(QStringLiteral("Não foi possível criar a pasta de %1.").arg(a.destino));
        if (!afasta(a.destino))
            falha(QStringLiteral("Não foi possível substituir o arquivo %1.").arg(a.destino));
        if (a.destino.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
            // the old database's journal must not be applied to the new one
            for (const char *sufixo : {"-journal", "-wal", "-shm"})
                if (!afasta(a.destino + QLatin1String(sufixo)))
                    falha(QStringLiteral("Não foi possível substituir o arquivo %1.")
                              .arg(a.destino + QLatin1String(sufixo)));
        if (!QFile::rename(a.preparado, a.destino))
            falha(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(a.destino));
        feitos.append({a.destino, QString(), true});
    }
    if (fechado && banco.Abre) {
        try {
            banco.Abre();
        } catch (const EKelvaran &e) {
            fechado = true;
            falha(QStringLiteral("A base de dados restaurada não pôde ser aberta: ") + e.Mensagem());
        }
    }
    // 3. all in place: the replaced files go
    for (const Feito &f : std::as_const(feitos))
        if (!f.anterior.isEmpty())
            QFile::remove(f.anterior);
    const int n = int(prvArquivos.size());
    prvArquivos.clear();
    return n;
}
