#pragma once
// Names of a contract termination: the three-character leave code printed on
// the termination documents (stored, derived from the old free-text reason,
// or mapped from the two-digit eSocial reason), its description, the kind of
// contract it implies; the indemnified notice days of the notice register;
// and what an indemnified notice period adds in vacation and 13th salary.
#include <QDate>
#include <QString>
#include <QVariant>

#include <initializer_list>

class TfdmKelvaran;
class TEditBuffer;

// Vacation and 13th-salary twelfths and amounts of an indemnified notice.
struct TRegAvisoIndenizado
{
    int AvosFerias = 0;
    int AvosDecimo = 0;
    double Vr_Ferias = 0;
    double Vr_Ad_Ferias = 0;
    double Vr_Decimo = 0;
};

// The leave code of the employee's termination: the stored Co_Afastamento
// when it is one of the known codes, else the code derived from the old
// reason text; empty without a termination.
QString RecuperaCodAfastamento(TfdmKelvaran &dm, const QString &AMatricula);
// The code derived from the old reason text ("A pedido", "Morte" …); "A
// pedido" gives "SJ1" after the contract's end and "RA1" on or before it.
QString RecuperaCodAfastamentoX(TfdmKelvaran &dm, const QString &AMatricula);
// The code of the eSocial reason that starts AMotivo ("33 - …" -> "I5").
QString RecuperaCodAfastamentoY(const QString &AMotivo);
// The description of a leave code; empty for an unknown one.
QString RecuperaCausaAfastamento(const QString &ACodAfastamento);
// The contract kind a leave code implies.
QString RecuperaTipoContrato(const QString &ACodAfastamento);

// Whether the two-digit motive code is one of `codigos`.
bool CodigoEm(const QString &codigo, std::initializer_list<const char *> codigos);
// Where a termination's FGTS goes, by the two-digit motive code. On a
// resignation (07), just cause (01), an early end by the employee (04) or the
// employee's death (10) the balance is not released to the employee: the 8 %
// and the 3,2 % of the remuneration the termination pays are collected with
// the month's DAE, at its due date. Every other motive collects them with the
// termination guide.
bool FGTSRescisaoNoDAEMensal(const QString &codigoMotivo);
// The stored motive's words in the eSocial wording and its two-digit code.
// Who ended the contract: the employee on a resignation (the older "A
// pedido" or the codes 04 and 07) and on an early end of a fixed-term
// contract for which he owes the indemnity (`debitoIndenizacao`); the
// employer otherwise.
QString IniciativaRescisao(const QString &motivo, double debitoIndenizacao);
// An older wording replaced by its eSocial text, an older early end by the
// initiative; a motive in the eSocial wording as it stands.
QString MotivoESocial(const QString &motivo, const QString &iniciativa);
// The code of a motive in the eSocial wording ("02").
QString CodigoMotivo(const QString &motivoESocial);
// The initiative a termination's notice is counted by (its days by the years
// of service, CalculaPrazoAvisoPrevio, and its averages). In an indirect
// termination (17) the employee ends the contract for the employer's fault
// (CLT art. 483) and the employer owes the notice as on a dismissal without
// cause (art. 487 §4): "Empregador". Any other motive keeps `iniciativa`.
QString IniciativaAvisoPrevio(const QString &codigoMotivo, const QString &iniciativa);
// The motives that owe no notice to either side (just cause, the end or the
// early end of a fixed-term contract, an employer's death at the employee's
// option, the employee's death): no notice amounts and no projected end.
bool MotivoSemAvisoPrevio(const QString &codigoMotivo);

// QT_DIAS_INDENIZADOS of the notice row in DataSet: for MOTIVO "ACORDO" (any
// case), QT_DIAS_AVISO - QT_DIAS_AJUSTADOS when TIPO is "TRABALHADO" and
// QT_DIAS_AVISO when "INDENIZADO"; empty (null) otherwise.
QVariant qryAvisoCalcFields(const TEditBuffer &DataSet);
// Hands the termination rules the data layer needs down to it, once at
// start-up: qryAvisoCalcFields for the notice dataset's QT_DIAS_INDENIZADOS
// and RecuperaCodAfastamentoX for the fix-ups of old terminations.
void LigaRegrasRescisao();

// The days of notice the employer's notice line pays for a termination of
// motive ACodigo (its two-digit code) over a notice of ADias days: half of
// them for reciprocal fault (05), force majeure (27) and mutual agreement
// (33, CLT art. 484-A I a), all of them otherwise. The termination's preview
// and its term print the line with these days.
double DiasAvisoPrevioPagos(const QString &ACodigo, double ADias);
// An item of a termination with its days, as the preview, the term and the
// receipt print it: "Férias pagas antecipadamente (5 dias)", "(1 dia)", a
// fraction as it is counted ("(2,5 dias)"); the text alone for no days.
QString TextoComDias(const QString &texto, double dias);

// The amounts an indemnified notice of value AVrAviso adds for the given
// twelfths: vacation = twelfths / 12 x value and a third of it, 13th salary
// = value x twelfths / 12, each rounded to cents; zero twelfths add nothing.
TRegAvisoIndenizado ValoresAvisoIndenizado(int AvosFerias, int AvosDecimo, double AVrAviso);
// The same for the vacation and 13th-salary twelfths of the employee over
// [ADtIniRef, ADtFimRef].
TRegAvisoIndenizado CalculaRegAvisoIndenizado(TfdmKelvaran &dm, const QString &AMatricula, const QDate &ADtIniRef,
                                              const QDate &ADtFimRef, double AVrAviso);
