#pragma once
// Base of the tests that type a 12x36 employee's month through the screens
// and read back the documents: employer 1 in the test municipality, the
// employee and her schedule registered on the 12x36 schedule screen, and what
// a user does on the reckoning and salary screens (a box filled, a day
// double-clicked on the grid, a document of the run found).
#include "apuracaoFixtures.h"
#include "tests/reports/documentosTeste.h"

#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "payroll/uProcessarSalario.h"
#include "registry/uJornadaTrabalho1236.h"
#include "timesheet/uApurarPadrao.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace kvtest {

class TesteEscala1236 : public TesteDocumentos
{
protected:
    void SetUp() override
    {
        TesteDocumentos::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().ComandoExec("insert into Empregdr (Codigo, Nome, Estado, Id_Municipio) values (1, 'Empregador', 'SP', ?)",
                         {MUNICIPIO_TESTE});
    }
    // Employee `matricula` of employer 1, admitted on `admissao` at `salario`,
    // with the 12x36 schedule of the schedule screen's "Exemplo `exemplo`"
    // clicked and saved there.
    void CadastraEscala(int matricula, const QString &nome, const QDate &admissao, double salario, int exemplo)
    {
        Insere(dm(), "Empregad",
               {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", nome}, {"Dt_Admissao", admissao},
                {"Dt_FGTS", admissao}, {"Salario", salario}, {"Prazo_Contrato", 0}});
        HistoricoSalario(dm(), matricula, admissao, salario);
        TfJornadaTrabalho1236 j(nullptr, &dm());
        j.edMatricula->setText(QString::number(matricula));
        j.edNome->setText(nome);
        j.show();
        QTest::mouseClick(j.rbExemplos.at(exemplo - 1), Qt::LeftButton);
        QTest::mouseClick(j.btnGravar, Qt::LeftButton);
        ASSERT_EQ(mensagens, QStringList{"Operação concluída!"});
        mensagens.clear();
    }
    // As a user fills a box: focus, the old text selected, the new one, Tab.
    static void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    static void ativa(QWidget &w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // A month of an employee opened on a reckoning screen.
    static void abreMes(TfApurarPadrao &t, int matricula, const QDate &mes)
    {
        digita(t.edMatricula, QString::number(matricula));
        digita(t.edMes, QString::number(mes.month()));
        digita(t.edAno, QString::number(mes.year()));
    }
    static QString celula(const TfApurarPadrao &t, int dia, int coluna)
    {
        return t.grdData->model()->index(dia - 1, coluna).data().toString();
    }
    // A day of the open month double-clicked on the grid, its times typed,
    // "Registrar".
    static void digitaDia(TfApurarPadrao &t, const QDate &dia, const QString &entrada, const QString &saida)
    {
        const QModelIndex ix = t.grdData->model()->index(dia.day() - 1, 0);
        t.grdData->scrollTo(ix);
        const QPoint p = t.grdData->visualRect(ix).center();
        QTest::mouseClick(t.grdData->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(t.grdData->viewport(), Qt::LeftButton, {}, p);
        ASSERT_EQ(t.edData->text(), dia.toString("dd/MM/yyyy"));
        ASSERT_TRUE(t.edEntReg1->isEnabled());
        digita(t.edEntReg1, entrada);
        digita(t.edSaiReg1, saida);
        QTest::mouseClick(t.btnRegistrar, Qt::LeftButton);
    }
    // The salary preview's lines: "item | reference | amount".
    static QStringList previa(const QTreeWidget *lista)
    {
        QStringList linhas;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = lista->topLevelItem(i);
            linhas << it->text(0) + " | " + it->text(1).trimmed() + " | " + it->text(2).trimmed();
        }
        return linhas;
    }
    // The document of the salary screen's list of documents named `nome`.
    static QString Documento(const TfProcessarSalario &s, const QString &nome)
    {
        for (int i = 0; i < s.listDocumentos->count(); ++i) {
            const QString f = s.listDocumentos->item(i)->text();
            if (QFileInfo(f).fileName() == nome)
                return f;
        }
        return QString();
    }
    QSqlRecord linha(const QString &sql)
    {
        TConsultaBanco q = dm().Executa(sql);
        if (!q.next()) {
            ADD_FAILURE() << "sem linha: " << sql.toStdString();
            return {};
        }
        return q.record();
    }
    static QString coluna(const QSqlRecord &r, const char *nome)
    {
        return Valor(NumeroDeValor(r.value(QLatin1String(nome))));
    }
};

} // namespace kvtest
