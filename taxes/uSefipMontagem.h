#pragma once
// The assembly of the SEFIP file of one employer and competence month: the
// employee list, the inclusion test, the month's FGTS amounts and the
// movements (termination, sick leave, maternity leave), read from the
// database, and the records in file order. No widgets: the generation screen
// gathers the options and shows the lines.
#include "taxes/uSefipRegistros.h"

#include <QList>
#include <optional>

class TfdmKelvaran;

// The employer row of the code; nullopt when there is none.
std::optional<TEmpregadorArquivo> CarregaEmpregadorArquivo(TfdmKelvaran &dm, int codigo);

// The employer's employees who opted for the FGTS by the end of the month,
// kept in the order of their PIS/PASEP text (employee number and admission
// among equal ones), address flags cleared.
QList<TEmpregadoArquivo> CarregaEmpregadosSEFIP(TfdmKelvaran &dm, int codigo, int ano, int mes);

// A movement of record 32.
struct TMovimentacaoSEFIP
{
    QString Codigo; // two characters
    QDate Data;
};

class TArquivoSEFIP
{
public:
    TArquivoSEFIP(TfdmKelvaran &dm, const TEmpregadorArquivo &empregador, const TResponsavelConectividade &responsavel,
                  const sefip::TRecolhimento &recolhimento);

    // The records in file order: 00 and 10 at the first included employee,
    // the 14 of the flagged ones, then each 30 with its 32, and 90; empty
    // when no employee is included.
    QStringList MontaArquivo(const QList<TEmpregadoArquivo> &empregados);

    // Dismissed before the month or opted for the FGTS after it: left out.
    bool EmpregadoNaCompetencia(const TEmpregadoArquivo &e) const;
    // The month's FGTS remuneration apart from the 13th salary, and the 13th
    // salary's: the bases its deposits were computed on (FGTSDoMes).
    void CalculaRemuneracao(int matricula, double &remuneracaoFGTS, double &decimo);
    // The INSS base of the 13th salary of a termination in the month, as the
    // termination stored it in its collection row; 0 without one.
    double BaseDecimoRescisao(int matricula);
    std::optional<TMovimentacaoSEFIP> VerificaRescisao(int matricula);
    std::optional<TMovimentacaoSEFIP> VerificaInicioAuxilio(int matricula);
    std::optional<TMovimentacaoSEFIP> VerificaRetornoAuxilio(int matricula);
    std::optional<TMovimentacaoSEFIP> VerificaInicioLicenca(int matricula);
    std::optional<TMovimentacaoSEFIP> VerificaRetornoLicenca(int matricula);

    QDate PrimeiroDia() const { return prvPrimeiroDia; }
    QDate UltimoDia() const { return prvUltimoDia; }

private:
    std::optional<TMovimentacaoSEFIP> inicio(const char *tabela, int matricula, bool auxilio);
    std::optional<TMovimentacaoSEFIP> retorno(const char *tabela, int matricula, const char *codigo);

    TfdmKelvaran &prvDm;
    TEmpregadorArquivo prvEmpregador;
    TResponsavelConectividade prvResponsavel;
    sefip::TRecolhimento prvRecolhimento;
    QDate prvPrimeiroDia, prvUltimoDia;
    bool prvRegistro00 = false, prvRegistro10 = false, prvRegistro30 = false, prvRegistro90 = false;
};
