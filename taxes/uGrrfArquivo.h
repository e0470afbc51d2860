#pragma once
// The GRRF file of one employer and month: the FGTS owed on the terminations
// (deposits of the month before and of the termination month, indemnified
// notice and the balance for the fine), in the SEFIP line format. The
// employee list and each employee's `Rescisao` row are read from the
// database; no widgets here.
#include "taxes/uSefipRegistros.h"

#include <QList>
#include <optional>

class TfdmKelvaran;

// The employer's FGTS-opted employees dismissed in the month, in the order of
// their employee number and admission.
QList<TEmpregadoArquivo> CarregaEmpregadosGRRF(TfdmKelvaran &dm, int codigo, int ano, int mes);

// The termination data record 40 takes.
struct TRescisaoGRRF
{
    QString CoRescisao;      // "I2", "I3", "I4", other codes or empty
    QDate DtAviso, DtRescisao;
    QString ReposicaoVaga;   // "S"/"N"
    double VrRemMesAnterior = 0, VrRemMesRescisao = 0, VrAvisoIndenizado = 0, VrSaldoFinsRescisorios = 0;
};

namespace grrf {

QString MontaRegistro00(const TResponsavelConectividade &r, const QDate &dtRecolhimento);
QString MontaRegistro10(const TEmpregadorArquivo &e);
QString MontaRegistro40(const QString &cei, const TEmpregadoArquivo &e, const TRescisaoGRRF &r);
// "90", fifty-one "9", blanks and "*", as in the SEFIP file.
QString MontaRegistro90();

// Fields of record 40 with rules of their own.
QString Sexo(const QString &sexo);
QString GrauInstrucao(const QString &grau);
QString CargaHoraria(const QString &carga);
QString PercentualPensao(double pensao);

} // namespace grrf

class TArquivoGRRF
{
public:
    TArquivoGRRF(TfdmKelvaran &dm, const TEmpregadorArquivo &empregador, const TResponsavelConectividade &responsavel,
                 const QDate &dtRecolhimento);

    // The employee's `Rescisao` row (whatever its date); nullopt without one.
    std::optional<TRescisaoGRRF> CarregaRescisao(int matricula);
    // 00 and 10 at the first termination coded "I2", "I3" or "I4", a 40 for
    // each such, then 90; empty when there is none.
    QStringList MontaArquivo(const QList<TEmpregadoArquivo> &empregados);

private:
    TfdmKelvaran &prvDm;
    TEmpregadorArquivo prvEmpregador;
    TResponsavelConectividade prvResponsavel;
    QDate prvDtRecolhimento;
    bool prvRegistro00 = false, prvRegistro10 = false, bRegistro40 = false, prvRegistro90 = false;
};
