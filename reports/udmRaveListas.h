#pragma once
// What the list, summary and record-sheet documents hand to their layouts:
// the report module's queries of those documents, each kept in memory with
// its fixed fields (a layout sees those fields and no other column of the
// select), and what the employee sheet works out for each of its rows.
// Private to this folder: the report methods fill it, the layouts read it.
#include "data/kvMemTable.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

class TfdmRave;

class TDadosListas : public QObject
{
public:
    explicit TDadosListas(QObject *owner);

    TMemTable qryResumoFolha{QStringLiteral("qryResumoFolha")};
    TMemTable qryResumoVale{QStringLiteral("qryResumoVale")};
    TMemTable qryMovFinanceiro{QStringLiteral("qryMovFinanceiro")};
    TMemTable qryEmpregador{QStringLiteral("qryEmpregador")};
    TMemTable qryEmpregado{QStringLiteral("qryEmpregado")};
    TMemTable qryListaEmpregados{QStringLiteral("qryListaEmpregados")};
    TMemTable qryRelacaoDependentes{QStringLiteral("qryRelacaoDependentes")};
    TMemTable cdsHistoricoFaltas{QStringLiteral("cdsHistoricoFaltas")};

    // The photograph of the current row of qryEmpregado, as RvEmpregadoGetRow
    // last set it (null: none), and the JPEG file it was decoded from
    // (empty for another format).
    QImage bmpFoto;
    QByteArray bmpFotoJpeg;

    // One entry per row of qryEmpregado, in its order: the working schedule
    // text and the photograph of that employee.
    struct TFicha
    {
        QString Jornada;
        QImage Foto;
        QByteArray FotoJpeg;
    };
    std::vector<TFicha> Fichas;
};

// The module's own set (created on first use, freed with the module).
TDadosListas &DadosListas(TfdmRave &modulo);

// A document of many rows stopped by its pace (TfdmRave::Andamento answered
// false): raised by the step that heard it, caught by the report method.
struct TDocumentoInterrompido
{
};
// Tells the module's pace that `feitos` steps of `total` are done; raises
// TDocumentoInterrompido when it asks to stop.
void PassoDocumento(TfdmRave &modulo, int feitos, int total);

// The text of a money field as the lists print it: 1.234,56.
QString TextoMoeda(double valor);
