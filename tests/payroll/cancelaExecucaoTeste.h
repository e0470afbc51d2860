#pragma once
// A user who stops a collective run: once the run's progress window is up
// and a batch is being written, "Cancelar" is clicked on it (or Esc pressed),
// once; `clicado` tells the test it happened.
#include "data/udmKelvaran.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

inline void CancelaDuranteUmLote(TfdmKelvaran &dm, QWidget *tela, bool esc, bool &clicado)
{
    clicado = false;
    dm.DefineAntesDoComando([&dm, tela, esc, &clicado](const QString &) {
        QThread::msleep(20);
        auto *progresso = tela->findChild<QProgressDialog *>("dlgProgresso");
        if (clicado || !progresso || !progresso->isVisible() || !dm.TransacaoAberta())
            return;
        auto *cancelar = progresso->findChild<QPushButton *>();
        ASSERT_NE(cancelar, nullptr);
        ASSERT_EQ(cancelar->text(), "Cancelar");
        if (esc)
            QTest::keyClick(progresso, Qt::Key_Escape);
        else
            QTest::mouseClick(cancelar, Qt::LeftButton);
        clicado = true;
    });
}
