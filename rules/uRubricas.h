#pragma once
// Payslip line texts and the eSocial incidences of the payslip rubrics.
//
// Every payslip (salary, vacation, 13th salary, termination) is a list of
// numbered items: 1 and 2 are the document titles (statement and receipt
// layouts), 100-199 credits, 200-299 debits, 901/902/903 the captions of the
// credit, debit and net totals. The text of an item is the one the user
// stored in "Kelvaran.ini" (section = payslip kind, key = item number in
// decimal) or, when none is stored, the built-in text.
//
// These routines keep no state: every call reads the settings file again.
#include <QDateTime>
#include <QList>
#include <QString>

// Section names of the payslip kinds (compared without regard to case).
inline constexpr const char *SECAO_CONTRACHEQUE_SALARIO = "ContrachequeSalario";
inline constexpr const char *SECAO_CONTRACHEQUE_FERIAS = "ContrachequeFerias";
inline constexpr const char *SECAO_CONTRACHEQUE_DECIMO = "ContrachequeDecimo";
inline constexpr const char *SECAO_CONTRACHEQUE_RESCISAO = "ContrachequeRescisao";
// Kinds of the incidence lookup for the two 13th-salary instalments.
inline constexpr const char *SECAO_CONTRACHEQUE_DECIMO_PARCELA1 = "ContrachequeDecimo-Parcela-1";
inline constexpr const char *SECAO_CONTRACHEQUE_DECIMO_PARCELA2 = "ContrachequeDecimo-Parcela-2";

// The text of an item: the user's text stored in glbArquivoIni under
// [secao] / item, else the built-in text, else the empty text.
QString RecuperaDescricaoRubrica(const QString &secao, int item);

// Stores the user's text of an item in glbArquivoIni under [secao] / item
// (an empty value brings the built-in text back). True in every case.
bool GravaDescricaoRubrica(const QString &secao, int item, const QString &valor);

// The built-in text of an item: sets `texto` only when the pair (kind, item)
// is in the built-in table; leaves it unchanged otherwise.
void DescricaoPadraoRubrica(const QString &secao, int item, QString &texto);
// Convenience form: the built-in text, or the empty text.
QString DescricaoPadraoRubrica(const QString &secao, int item);

// The item numbers that have a built-in text in a kind, ascending (titles,
// credits, debits, totals); empty for an unknown kind.
QList<int> ItensRubrica(const QString &secao);

// The item of the termination's indemnity for the job stability it breaks,
// which has no eSocial code of its own: no INSS, income tax or FGTS.
inline constexpr const char *ITEM_QUEBRA_ESTABILIDADE = "QuebraEstabilidade";

// Sets `resultado` to the three letters "S"/"N" (INSS, IRRF, FGTS) of the
// eSocial rubric `codigo` ("eSocial1210", compared exactly) in the payslip
// kind `secao` ("ContrachequeSalario", "ContrachequeDecimo-Parcela-1",
// "ContrachequeDecimo-Parcela-2", "ContrachequeFerias",
// "ContrachequeRescisao"; any case) valid on the day of `data`. A pair that
// has no incidence leaves `resultado` as it was.
void RecuperaIncidenciaRubrica(const QString &secao, const QString &codigo, const QDateTime &data,
                               QString &resultado);
void RecuperaIncidenciaRubrica(const QString &secao, const QString &codigo, const QDate &data, QString &resultado);
