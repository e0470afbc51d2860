#pragma once
// What the SEFIP and GRRF generation screens share: the employer and
// competence boxes, the responsible person's group kept in the settings
// file, the employee grid, the text view of the assembled records and the
// writing of the file into the documents folder.
#include "screens/uFormPadrao.h"
#include "taxes/uSefipRegistros.h"

#include <QList>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class TfdmKelvaran;
class TqxComboBox;
class TqxEdit;
class TqxEditButton;

class TfGerarArquivoFGTS : public TfFormPadrao
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    // `prefixo`: "SEFIP" or "GRRF", the file's name.
    TfGerarArquivoFGTS(QWidget *parent, TfdmKelvaran *dm, const QString &prefixo);

    TqxEditButton *edCodigo;
    QLineEdit *edNoEmpregador;
    TqxEdit *edMes, *edAno;
    QCheckBox *chkPersonalizarArquivo, *chkManterResponsavel;
    QPushButton *btnMontarArquivo, *btnGravarArquivo, *btnSair;
    QGroupBox *grpResponsavel;
    TqxComboBox *edTipoInscricao;
    QLineEdit *edNuInscricao, *edRazaoSocial, *edContato, *edDDD, *edTelefone, *edLogradouro, *edBairro, *edCidade,
        *edUF, *edCEP, *edEmail, *edCPFFornecedor;
    QPushButton *btnSalvarDados, *btnRecuperarDados;
    QTabWidget *pgcArquivo;
    QWidget *tabEmpregados, *tabArquivo;
    QTableWidget *grdEmpregado;
    QPlainTextEdit *RichArquivo;

    void FormShow() override;

    // The handlers of the commands.
    void edCodigoBtnClick();
    void edCodigoExit();
    void edMesExit();
    void edAnoExit();
    void chkManterResponsavelClick();
    void btnSalvarDadosClick();
    void btnRecuperarDadosClick();
    virtual void btnMontarArquivoClick() = 0;
    void btnGravarArquivoClick();
    void btnSairClick();

    // The file the view is written to: "SEFIP.RE" or "GRRF.RE" in the
    // documents folder; with "Gerar arquivos personalizados" ticked, the
    // prefix, the employer's code, the year and the month of the assembled
    // lines ("SEFIP_7_2026_07.RE").
    QString NomeArquivo() const;
    // The lines of the last assembly, as the view shows them.
    const QStringList &Linhas() const { return prvLinhas; }
    const QList<TEmpregadoArquivo> &Empregados() const { return prvEmpregados; }
    // The competence the list was loaded for (nullopt while the boxes hold none).
    std::optional<std::pair<int, int>> CompetenciaLista() const { return prvCompetenciaLista; }

protected:
    TfdmKelvaran &dm() const;
    // The boxes' competence when it is a month 1 to 12 of a four-digit year.
    std::optional<std::pair<int, int>> Competencia() const;
    // The list of the employer and competence; the derived screens' query.
    virtual QList<TEmpregadoArquivo> ConsultaEmpregados(int codigo, int ano, int mes) = 0;
    virtual void MostraEmpregados();
    // Reloads the list when the boxes hold a valid competence; empties it otherwise.
    void CarregaEmpregados();
    void CarregaResponsavel();
    void LimpaResponsavel();
    TResponsavelConectividade Responsavel() const;
    void MostraLinhas(const QStringList &linhas);
    // The common checks of the assembly: employer looked up and found, month
    // and year. False (after the message) when one fails.
    bool VerificaEmpregadorCompetencia(const QString &mensagemCodigo);
    // The box for the screen's own options, above the responsible group.
    QVBoxLayout *AreaOpcoes() const { return prvAreaOpcoes; }
    void Avisa(const QString &texto, QWidget *foco);

    TfdmKelvaran *prvDm;
    QString prvPrefixo;
    std::optional<TEmpregadorArquivo> prvEmpregador;
    QList<TEmpregadoArquivo> prvEmpregados;
    std::optional<std::pair<int, int>> prvCompetenciaLista;
    QStringList prvLinhas;
    bool prvResponsavelCarregado = false;

private:
    // The employer and month the view's lines were assembled for.
    struct TArquivoDe
    {
        int Codigo = 0, Ano = 0, Mes = 0;
    };
    std::optional<TArquivoDe> prvArquivoDe;
    QVBoxLayout *prvAreaOpcoes = nullptr;
};
