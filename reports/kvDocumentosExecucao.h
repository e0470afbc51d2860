#pragma once
// The documents a collective run makes for each employee it stores, as
// requests kept in the database until they are written
// (data/kvExecucaoPendente.h): the run makes its employees' documents from
// them, and the documents a run cut short did not make are made later from
// the same requests, as the run would have made them.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class TfdmKelvaran;
class TfdmRave;
struct TDocumentosPendentes;

// One document: the report module's method that makes it
// ("ContrachequeGeralSalario", "ContrachequeReciboSalario", "EmitirGPS",
// "EmitirDARF", "eSocial_DAE_Salario", "ContrachequeGeralDecimo",
// "ContrachequeReciboDecimo", "eSocial_DAE_Decimo") and its arguments in
// their order, as texts (a flag "1" or "0", a number as QString::number
// writes it).
struct TPedidoDocumento
{
    QString Metodo;
    QStringList Argumentos;
};

// A flag and an amount as a request's arguments.
QString ArgumentoPedido(bool sim);
QString ArgumentoPedido(double valor);
// The requests of an employee as one text, and back (nothing from a text
// that does not read as requests).
QString TextoPedidos(const QList<TPedidoDocumento> &pedidos);
QList<TPedidoDocumento> PedidosDeTexto(const QString &texto);
// The document as the user names it: "Contracheque Geral", "GPS"...
QString NomeDocumento(const TPedidoDocumento &pedido);
// Makes it through the report module, as the method does (its files, or
// EKelvaran); a request the module does not know raises EKelvaran.
QString FazPedido(TfdmRave &modulo, const TPedidoDocumento &pedido);

// Of the documents runs cut short left waiting, those whose files are not
// on disk (a file written since the run began is one it made before it was
// cut short, and is not made again): each employee with only those of his
// documents. An employee whose every document is there waits no more
// (DocumentosFeitos). Nothing is laid out nor written: the report module
// only names the files. `andamento` hears each employee looked at, of how
// many; false stops there, and the employees not looked at are left out.
QList<TDocumentosPendentes> DocumentosFaltando(TfdmKelvaran &dm, TfdmRave &modulo,
                                               const QList<TDocumentosPendentes> &pendentes,
                                               const std::function<bool(int feitos, int total)> &andamento = {});
// The same check a few employees at a time, for a caller that serves its
// window in between (the start's check runs so, under the open program):
// nothing is left open between two steps (no read transaction, the report
// module back to making documents), so the program's other screens may
// read, write and print in between.
class TVerificacaoDocumentos
{
public:
    TVerificacaoDocumentos(TfdmKelvaran &dm, TfdmRave &modulo, QList<TDocumentosPendentes> pendentes);
    TVerificacaoDocumentos(const TVerificacaoDocumentos &) = delete;
    TVerificacaoDocumentos &operator=(const TVerificacaoDocumentos &) = delete;
    // Looks at the next employees, one at least, until `ms` milliseconds
    // have passed (0: one employee). False once every one was looked at.
    bool Passo(int ms = 0);
    int Feitos() const { return int(prvFeito); }
    int Total() const { return int(prvPendentes.size()); }
    bool Terminada() const { return prvFeito >= prvPendentes.size(); }
    // The end of the check, whole or stopped: the employees looked at whose
    // documents are all there wait no more (written now: EBancoDados), and
    // those looked at whose documents are missing, with only those.
    QList<TDocumentosPendentes> Conclui();

private:
    TfdmKelvaran &prvDm;
    TfdmRave &prvModulo;
    QList<TDocumentosPendentes> prvPendentes, prvFaltando, prvProntos;
    qsizetype prvFeito = 0;
    bool prvTodosDatados = true;
    QSet<QString> prvNovos;
    void Verifica(const TDocumentosPendentes &d);
};
// What the start tells of the documents runs cut short did not make: each
// run, its documents and the first of its employees, and the question
// whether to make them now in the documents folder `pasta`. Empty when there
// are none.
QString PerguntaDocumentosPendentes(const QList<TDocumentosPendentes> &pendentes, const QString &pasta);
// Makes them (several files at once), as their runs would have; each
// employee whose documents were all written waits no more. `andamento`
// hears each employee done of how many; false stops there. What the user
// reads of it: how many were made, and each failure.
QString FazDocumentosPendentes(TfdmKelvaran &dm, TfdmRave &modulo, const QList<TDocumentosPendentes> &pendentes,
                               const std::function<bool(int feitos, int total)> &andamento = {});
