#include "kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvExcecao.h"

#include <algorithm>

TMemTable::TMemTable(const QString &nome) : prvNome(nome) {}

void TMemTable::AdicionaCampo(const QString &nome, TTipoColuna tipo, int tamanho, const QString &formato)
{
    prvCampos.push_back(TCampo{nome, tipo, tamanho, formato});
}

void TMemTable::AdicionaIndice(const QString &nome, const QString &campos)
{
    prvIndices.emplace_back(nome, campos.split(';', Qt::SkipEmptyParts));
}

void TMemTable::SetIndexName(const QString &nome)
{
    prvIndiceAtual = nome;
    prvCamposIndice.clear();
    for (const auto &[n, campos] : prvIndices)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            for (const QString &c : campos)
                if (IndiceCampo(c) >= 0)
                    prvCamposIndice.push_back(IndiceCampo(c));
    ordena();
}

void TMemTable::CreateDataSet()
{
    prvAtivo = true;
    prvLinhas.clear();
    prvAtual = -1;
    prvEof = true;
}

int TMemTable::IndiceCampo(const QString &nome) const
{
    for (size_t i = 0; i < prvCampos.size(); ++i)
        if (prvCampos[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void TMemTable::EmptyDataSet()
{
    prvLinhas.clear();
    prvEditando = false;
    prvAtual = -1;
    prvEof = true;
}

void TMemTable::Append()
{
    if (!prvAtivo)
        throw EKelvaran(QStringLiteral("Tabela %1 fechada.").arg(prvNome));
    prvNova.assign(prvCampos.size(), QVariant());
    prvEditando = true;
    prvNovaLinha = true;
}

void TMemTable::Edit()
{
    if (prvAtual < 0 || prvAtual >= RecordCount())
        throw EKelvaran(QStringLiteral("Tabela %1 sem registro corrente.").arg(prvNome));
    prvNova = prvLinhas[size_t(prvAtual)];
    prvEditando = true;
    prvNovaLinha = false;
}

bool TMemTable::antes(const std::vector<QVariant> &a, const std::vector<QVariant> &b) const
{
    for (int i : prvCamposIndice) {
        const QVariant &x = a[size_t(i)], &y = b[size_t(i)];
        const auto c = QVariant::compare(x, y);
        if (c == QPartialOrdering::Less)
            return true;
        if (c == QPartialOrdering::Greater)
            return false;
        if (c == QPartialOrdering::Unordered && x.isNull() != y.isNull())
            return x.isNull(); // nulls first
    }
    return false;
}

void TMemTable::Post()
{
    if (!prvEditando)
        return;
    if (!prvNovaLinha)
        prvLinhas.erase(prvLinhas.begin() + prvAtual);
    // the new row goes after its equals, so rows with one key keep their order
    auto pos = std::upper_bound(prvLinhas.begin(), prvLinhas.end(), prvNova,
                                [this](const auto &a, const auto &b) { return antes(a, b); });
    pos = prvLinhas.insert(pos, prvNova);
    prvAtual = int(pos - prvLinhas.begin());
    prvEof = false;
    prvEditando = false;
}

void TMemTable::Cancel()
{
    prvEditando = false;
}

void TMemTable::ordena()
{
    std::stable_sort(prvLinhas.begin(), prvLinhas.end(), [this](const auto &a, const auto &b) { return antes(a, b); });
    First();
}

void TMemTable::First()
{
    prvAtual = prvLinhas.empty() ? -1 : 0;
    prvEof = prvLinhas.empty();
}

void TMemTable::Next()
{
    if (prvAtual + 1 < RecordCount())
        ++prvAtual;
    else
        prvEof = true;
}

QVariant TMemTable::FieldValue(const QString &campo) const
{
    const int i = IndiceCampo(campo);
    if (i < 0)
        throw EKelvaran(QStringLiteral("Campo %1 não encontrado.").arg(campo));
    if (prvEditando)
        return prvNova[size_t(i)];
    if (prvAtual < 0 || prvAtual >= RecordCount())
        return QVariant();
    return prvLinhas[size_t(prvAtual)][size_t(i)];
}

void TMemTable::SetFieldValue(const QString &campo, const QVariant &valor)
{
    const int i = IndiceCampo(campo);
    if (i < 0)
        throw EKelvaran(QStringLiteral("Campo %1 não encontrado.").arg(campo));
    if (!prvEditando)
        throw EKelvaran(QStringLiteral("Tabela %1 não está em edição.").arg(prvNome));
    const TCampo &c = prvCampos[size_t(i)];
    QVariant v = ValorDoBanco(valor, c.tipo);
    if (c.tipo == TTipoColuna::Alpha && c.tamanho > 0 && v.toString().size() > c.tamanho)
        v = v.toString().left(c.tamanho);
    prvNova[size_t(i)] = v;
}

QString TMemTable::AsString(const QString &campo) const
{
    return TextoDeValor(FieldValue(campo));
}

double TMemTable::AsFloat(const QString &campo) const
{
    return NumeroDeValor(FieldValue(campo));
}

int TMemTable::AsInteger(const QString &campo) const
{
    return FieldValue(campo).toInt();
}

void DefineCamposContracheque(TMemTable &t)
{
    using T = TTipoColuna;
    const QString moeda = QStringLiteral("#,##0.00");
    t.AdicionaCampo(QStringLiteral("Matricula"), T::Long);
    t.AdicionaCampo(QStringLiteral("Item"), T::Long);
    t.AdicionaCampo(QStringLiteral("NoEmpregador"), T::Alpha, 50);
    t.AdicionaCampo(QStringLiteral("CPFEmpregador"), T::Alpha, 11);
    t.AdicionaCampo(QStringLiteral("NoEmpregado"), T::Alpha, 50);
    t.AdicionaCampo(QStringLiteral("Funcao"), T::Alpha, 30);
    // the register's 20 characters with each ";" written as " - "
    t.AdicionaCampo(QStringLiteral("CTPSEmpregado"), T::Alpha, 60);
    t.AdicionaCampo(QStringLiteral("Referencia"), T::Alpha, 14);
    t.AdicionaCampo(QStringLiteral("Descricao"), T::Alpha, 80);
    for (const char *c : {"Credito", "Debito", "SalarioBase", "BaseINSS", "BaseFGTS", "FGTSMes", "BaseIRRF"})
        t.AdicionaCampo(QString::fromLatin1(c), T::Money, 0, moeda);
    t.AdicionaCampo(QStringLiteral("DependentesIR"), T::Short);
    t.AdicionaCampo(QStringLiteral("VrValeTransporte"), T::Money, 0, moeda);
    t.AdicionaCampo(QStringLiteral("QtValeTransporte"), T::Long);
    for (const char *c : {"VrCreditos", "VrDebitos", "VrLiquido"})
        t.AdicionaCampo(QString::fromLatin1(c), T::Money, 0, moeda);
    t.AdicionaCampo(QStringLiteral("QtDiasSalario"), T::Short);
    // the day a vacation is paid (the vacation payslip only)
    t.AdicionaCampo(QStringLiteral("DtPagamento"), T::Date);
    // where the FGTS the payslip shows is collected, when not whole by the
    // DAE of its own month (vacation and 13th-salary payslips)
    t.AdicionaCampo(QStringLiteral("ObsFGTS"), T::Alpha, 200);
    // a salary month waiting for its run ("Mês desatualizado: ...")
    t.AdicionaCampo(QStringLiteral("Aviso"), T::Alpha, 250);
    t.AdicionaIndice(QStringLiteral("ix_matricula_item"), QStringLiteral("Matricula;Item"));
    t.CreateDataSet();
    t.SetIndexName(QStringLiteral("ix_matricula_item"));
}
