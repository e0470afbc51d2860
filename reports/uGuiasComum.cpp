#include "reports/uGuiasComum.h"

#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"

#include <QCoreApplication>
#include <QDir>

namespace kvguias {

TfdmRave &Relatorios()
{
    if (fdmRave)
        return *fdmRave;
    static TfdmRave *proprio = nullptr;
    if (!proprio)
        proprio = new TfdmRave(QCoreApplication::instance());
    return *proprio;
}

TfdmKelvaran &Banco(TfdmKelvaran *dm)
{
    if (dm)
        return *dm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Banco de dados não conectado!"));
    return *fdmKelvaran;
}

std::optional<int> Inteiro(const QString &texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return valor;
}

QString PastaDocumentos()
{
    if (glbPastaDocumentos.trimmed().isEmpty())
        glbPastaDocumentos = PastaDocumentosPadrao();
    return glbPastaDocumentos;
}

} // namespace kvguias
