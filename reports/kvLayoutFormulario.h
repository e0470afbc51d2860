#pragma once
// Pieces the statement and termination layouts share: the shaded heading,
// section bars, the page footer, signature lines, a bold totals row lined up
// with a table's columns and the right-aligned issue-date line.
#include "reports/kvDocumento.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kvlayout {

// Amounts as the tables write them: 1.234,50.
QString Valor(double v);
// A shaded heading across the width; a second line under it when given.
void Titulo(kvrel::TComposicao &c, const QString &titulo, const QString &subtitulo = QString());
// A caption bar over a group of fields.
void Secao(kvrel::TComposicao &c, const QString &titulo);
// "<document title> - Página n de m" at the foot of every page.
void RodapePaginas(kvrel::TComposicao &c, const kvrel::TDocumento &documento);
// Signature lines side by side, each with its caption (one or two lines) under it.
void Assinaturas(kvrel::TComposicao &c, const QStringList &rotulos, double altura = 20);
// A bold row under a table: `celulas` lined up with the table's columns
// (empty cells are left blank, without borders).
void LinhaTotais(kvrel::TComposicao &c, const kvrel::TTabela &tabela, const QStringList &celulas);
// The issue-date text ("Emissão: ...") at the right; nothing when empty.
void Emissao(kvrel::TComposicao &c, const QString &texto);

} // namespace kvlayout
