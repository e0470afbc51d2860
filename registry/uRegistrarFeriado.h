#pragma once
// "Cadastrar Feriados": the fixed (every year) and movable (one year)
// holidays of one municipality. Recording and deleting take effect at once.
#include "screens/uFormPadrao.h"

#include <memory>

class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class TFeriadoLido;
class TfdmKelvaran;
class TqxEdit;
class TqzDBGrid;

class TfRegistrarFeriado : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRegistrarFeriado(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRegistrarFeriado() override;

    TqxEdit *edIdMunicipio, *edNoMunicipio, *edUFMunicipio, *edCEPMunicipio, *edCoIBGE;
    QTabWidget *PageControl1;
    QWidget *tabConsulta, *tabRegistro;
    QRadioButton *rbFixoConsulta, *rbMovelConsulta, *rbFixoRegistro, *rbMovelRegistro;
    TqxEdit *edAnoConsulta, *edDiaRegistro, *edMesRegistro, *edAnoRegistro, *edNome;
    TqzDBGrid *grdFeriados;
    QStandardItemModel *DSFeriado;
    QPushButton *btnExcluir, *btnGravar;
    // "Fixo" or "Móvel", the type last chosen on the "Registro" page.
    QString prvTipo;

    // The header boxes: number, name, state, postal code, official code.
    void Cabecalho(const QStringList &valores);
    void FormShow() override;
    void tabConsultaShow();
    void rbFixoConsultaClick();
    void rbMovelConsultaClick();
    void ConsultaFeriadosFixos();
    void ConsultaFeriadosMoveis();
    void btnExcluirClick();
    void rbRegistroClick();
    void edRegistroExit();
    void btnGravarClick();
    // True while the fixed list is shown.
    bool ListaFixa() const { return prvListaFixa; }

private:
    TfdmKelvaran &dm() const;
    int municipio() const;
    void habilitaRegistro(bool dia, bool ano);
    TfdmKelvaran *prvDm;
    bool prvListaFixa = true;
    std::unique_ptr<TFeriadoLido> prvLido;
};
