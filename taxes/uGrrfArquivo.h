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
    // the FGTS bases the termination stored (FGTSRescisaoMes): the month
    // before; the month with the 13th salary and its averages; the notice
    // with its averages and the 13th salary of its projection
    double VrRemMesAnterior = 0, VrRemMesRescisao = 0, VrAvisoIndenizado = 0;
    double VrSaldoFinsRescisorios = 0;
    double VrAvisoEmpregador = 0; // the notice the employer indemnified (`Vlr_Aviso`)
};

namespace grrf {

QString MontaRegistro00(const TResponsavelConectividade &r, const QDate &dtRecolhimento);
QString MontaRegistro10(const TEmpregadorArquivo &e);
QString MontaRegistro40(const QString &cei, const TEmpregadoArquivo &e, const TRescisaoGRRF &r);
// "90", fifty-one "9", blanks and "*", as in the SEFIP file.
QString MontaRegistro90();

// Fields of record 40 with rules of their own; `quem` names the employee in
// the message of a value the field cannot hold.
QString Sexo(const QString &sexo);
// The code at the start of the text, "02" when it is empty or "00".
QString GrauInstrucao(const QString &grau, const QString &quem);
// Whole hours in two digits, "44" when not stated.
QString CargaHoraria(double carga, const QString &quem);
// Two decimals without the comma in five digits: 30 -> "03000".
QString PercentualPensao(double pensao, const QString &quem);
// The notice as the termination records it, in the layout's codes: "1"
// worked (a notice date), "2" indemnified by the employer, "3" absent or
// dispensed.
QString AvisoPrevio(const TRescisaoGRRF &r);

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
    // Why the last MontaArquivo wrote nothing: "Nenhuma rescisão com GRRF
    // devida na competência 06/2026: ...", naming each termination of the
    // month and its code, or saying that none of the employer's employees
    // was dismissed in the month; "" when it wrote the file.
    QString MotivoSemArquivo(int ano, int mes) const;

private:
    TfdmKelvaran &prvDm;
    TEmpregadorArquivo prvEmpregador;
    TResponsavelConectividade prvResponsavel;
    QDate prvDtRecolhimento;
    bool prvRegistro00 = false, prvRegistro10 = false, bRegistro40 = false, prvRegistro90 = false;
    // the terminations of the month that owe no GRRF, as the reason names them
    QStringList prvSemGRRF;
};
