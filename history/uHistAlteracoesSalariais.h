#pragma once
// "Histórico Alterações Salariais": the stored salary changes (Historico,
// one row per employee and change date), the delete of one change, of all
// changes of an employee or of the whole history, and the worksheet of the
// list. No item list and no documents.
#include "history/uHistoricoPadrao.h"

class TfHistAlteracoesSalariais : public TfHistoricoPadrao
{
    Q_OBJECT
public:
    explicit TfHistAlteracoesSalariais(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfHistAlteracoesSalariais() override;

    TqxDBEdit *edMatricula, *edNoEmpregado, *edSalario, *edDtAtualizacao;
    QRadioButton *rbAlteracaoCorrente, *rbAlteracoesCorrentes, *rbTodasAlteracoes;

    // Deletes by the chosen scope after its question (No is the default).
    void btnExcluirClick() override;
    void GeraPlanilha() { ExportaExcel(); }

protected:
    QString WhereJuncao() const override { return QStringLiteral(" where e.Matricula = h.Matricula "); }
    QList<TLinhaHistorico> LinhasContracheque() override { return {}; }
    void EmiteDocumento(const QString &) override {}
    QStringList ExcluiRegistro() override { return {}; }
    QString NomePlanilha() const override { return QStringLiteral("Alteracoes_Salariais"); }
    QString TituloPlanilha() const override { return QStringLiteral("Alterações Salariais"); }
    QStringList CabecalhosPlanilha() const override;
    int ColunasIdentificacao() const override { return 2; }
    QVariantList LinhaPlanilha() const override;
};

extern TfHistAlteracoesSalariais *fHistAlteracoesSalariais;
