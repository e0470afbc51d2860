#include "components/qxExcel.h"
#include "components/kvLivroXlsx.h"

#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

// The standard 56-colour spreadsheet palette, index 1 to 56.
constexpr unsigned kPaleta[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, // 1-8
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, // 9-16
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, // 17-24
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, // 25-32
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, // 33-40
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, // 41-48
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333  // 49-56
};

constexpr int kMaxLinhas = 1048576;
constexpr int kMaxColunas = 16384;
// Formatting a range touches each of its cells; this bounds the work of one
// call (a whole sheet "A1:IV65536" is only ever cleared).
constexpr qint64 kMaxCelulasFormatadas = 1000000;

struct TBorda
{
    bool definida = false;
    int peso = cbThin;
    int estilo = clsContinuous;
    QColor cor = Qt::black;
};

struct TFormato
{
    std::optional<QString> numero;
    std::optional<int> alinhamento;
    std::optional<QString> fonteNome;
    std::optional<int> fonteTamanho;
    std::optional<QColor> fonteCor;
    std::optional<bool> negrito;
    std::optional<bool> italico;
    std::optional<int> corIndice; // palette index; 0 = no fill
    std::optional<int> padrao;    // TCellStyle
    TBorda cima, baixo, esquerda, direita, diagBaixo, diagCima;

    bool vazio() const { return chave().isEmpty(); }

    QString chave() const
    {
        QString k;
        auto add = [&k](const char *nome, const QString &v) { k += QLatin1String(nome) + v + QLatin1Char('\x1f'); };
        if (numero) add("n", *numero);
        if (alinhamento) add("a", QString::number(*alinhamento));
        if (fonteNome) add("f", *fonteNome);
        if (fonteTamanho) add("s", QString::number(*fonteTamanho));
        if (fonteCor) add("c", fonteCor->name());
        if (negrito) add("b", QString::number(*negrito));
        if (italico) add("i", QString::number(*italico));
        if (corIndice) add("p", QString::number(*corIndice));
        if (padrao) add("t", QString::number(*padrao));
        const std::pair<const char *, const TBorda *> bordas[] = {
            {"T", &cima}, {"B", &baixo}, {"L", &esquerda}, {"R", &direita}, {"D", &diagBaixo}, {"U", &diagCima}};
        for (const auto &[nome, b] : bordas)
            if (b->definida)
                add(nome, QStringLiteral("%1/%2/%3").arg(b->peso).arg(b->estilo).arg(b->cor.name()));
        return k;
    }
};

struct TCelula
{
    QVariant valor;
    QString formula;
    TFormato fmt;
    bool temConteudo() const { return !formula.isEmpty() || (valor.isValid() && !valor.isNull()); }
};

struct TIntervalo
{
    int r1 = 1, c1 = 1, r2 = 1, c2 = 1; // 1-based, inclusive
    qint64 celulas() const { return qint64(r2 - r1 + 1) * (c2 - c1 + 1); }
    bool contem(int r, int c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
    bool cruza(const TIntervalo &o) const { return r1 <= o.r2 && o.r1 <= r2 && c1 <= o.c2 && o.c1 <= c2; }
};

struct TPlanilha
{
    QString nome;
    bool visivel = true;
    std::map<std::pair<int, int>, TCelula> celulas; // (row, column)
    std::map<int, double> larguras;
    std::map<int, double> alturas;
    std::vector<TIntervalo> mesclas;
};

struct TPasta
{
    QString arquivo;
    std::vector<TPlanilha> planilhas;
    int ativa = 0;
};

// Reads an "A1" address.
std::pair<int, int> LeEndereco(const QString &endereco)
{
    const QString e = endereco.trimmed().toUpper().remove(QLatin1Char('$'));
    int i = 0, col = 0, lin = 0;
    while (i < e.size() && e[i] >= QLatin1Char('A') && e[i] <= QLatin1Char('Z')) {
        col = col * 26 + (e[i].unicode() - 'A' + 1);
        if (col > kMaxColunas)
            break;
        ++i;
    }
    const int inicioLinha = i;
    while (i < e.size() && e[i].isDigit() && lin <= kMaxLinhas) {
        lin = lin * 10 + (e[i].unicode() - '0');
        ++i;
    }
    if (inicioLinha == 0 || i == inicioLinha || i != e.size() || col < 1 || col > kMaxColunas || lin < 1
        || lin > kMaxLinhas)
        throw EKelvaran(QStringLiteral("Endereço de célula inválido: \"%1\"").arg(endereco));
    return {lin, col};
}

TIntervalo LeIntervalo(const QString &de, const QString &ate)
{
    const auto [ra, ca] = LeEndereco(de);
    const auto [rb, cb] = LeEndereco(ate.trimmed().isEmpty() ? de : ate);
    return {std::min(ra, rb), std::min(ca, cb), std::max(ra, rb), std::max(ca, cb)};
}

void ConfereCelula(int linha, int coluna)
{
    if (linha < 1 || coluna < 1 || linha > kMaxLinhas || coluna > kMaxColunas)
        throw EKelvaran(QStringLiteral("Endereço de célula inválido: linha %1, coluna %2").arg(linha).arg(coluna));
}

QString NovoNomePlanilha(const TPasta &pasta)
{
    for (int n = 1;; ++n) {
        const QString nome = QStringLiteral("Planilha%1").arg(n);
        bool usado = false;
        for (const auto &p : pasta.planilhas)
            usado = usado || p.nome.compare(nome, Qt::CaseInsensitive) == 0;
        if (!usado)
            return nome;
    }
}

uint8_t TipoBorda(const TBorda &b)
{
    const bool grossa = b.peso >= cbMedium;
    switch (b.estilo) {
    case clsLineStyleNone:
        return LXW_BORDER_NONE;
    case clsDash:
        return grossa ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case clsDot:
        return LXW_BORDER_DOTTED;
    case clsDashDot:
        return grossa ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case clsDashDotDot:
        return grossa ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case clsDouble:
        return LXW_BORDER_DOUBLE;
    case clsSlantDashDot:
        return LXW_BORDER_SLANT_DASH_DOT;
    default:
        switch (b.peso) {
        case cbHairline:
            return LXW_BORDER_HAIR;
        case cbMedium:
            return LXW_BORDER_MEDIUM;
        case cbThick:
            return LXW_BORDER_THICK;
        default:
            return LXW_BORDER_THIN;
        }
    }
}

lxw_color_t CorLxw(const QColor &c)
{
    return (lxw_color_t(c.red()) << 16) | (lxw_color_t(c.green()) << 8) | lxw_color_t(c.blue());
}

// The xlsx pattern codes are the spreadsheet's positive pattern values; the
// negative ones are named here.
uint8_t PadraoLxw(int padrao)
{
    switch (padrao) {
    case csNone: return LXW_PATTERN_NONE;
    case csAutomatic: return LXW_PATTERN_SOLID;
    case csGray50: return LXW_PATTERN_MEDIUM_GRAY;
    case csGray75: return LXW_PATTERN_DARK_GRAY;
    case csGray25: return LXW_PATTERN_LIGHT_GRAY;
    case csHorizontal: return LXW_PATTERN_DARK_HORIZONTAL;
    case csVertical: return LXW_PATTERN_DARK_VERTICAL;
    case csDown: return LXW_PATTERN_DARK_DOWN;
    case csUp: return LXW_PATTERN_DARK_UP;
    default:
        return padrao >= 1 && padrao <= 18 ? uint8_t(padrao) : uint8_t(LXW_PATTERN_SOLID);
    }
}

void PreencheFormato(lxw_format *f, const TFormato &fmt)
{
    if (fmt.numero)
        format_set_num_format(f, fmt.numero->toUtf8().constData());
    if (fmt.alinhamento) {
        switch (*fmt.alinhamento) {
        case ceaCenter: format_set_align(f, LXW_ALIGN_CENTER); break;
        case ceaRight: format_set_align(f, LXW_ALIGN_RIGHT); break;
        default: format_set_align(f, LXW_ALIGN_LEFT); break;
        }
    }
    if (fmt.fonteNome)
        format_set_font_name(f, fmt.fonteNome->toUtf8().constData());
    if (fmt.fonteTamanho)
        format_set_font_size(f, *fmt.fonteTamanho);
    if (fmt.fonteCor)
        format_set_font_color(f, CorLxw(*fmt.fonteCor));
    if (fmt.negrito.value_or(false))
        format_set_bold(f);
    if (fmt.italico.value_or(false))
        format_set_italic(f);
    const int indice = fmt.corIndice.value_or(0);
    const int padrao = fmt.padrao.value_or(indice > 0 ? int(csSolid) : int(csNone));
    const uint8_t lxwPadrao = PadraoLxw(padrao);
    if (lxwPadrao != LXW_PATTERN_NONE) {
        format_set_pattern(f, lxwPadrao);
        if (indice >= 1 && indice <= 56)
            format_set_bg_color(f, kPaleta[indice - 1]);
        if (lxwPadrao != LXW_PATTERN_SOLID)
            format_set_fg_color(f, LXW_COLOR_BLACK);
    }
    if (fmt.cima.definida) {
        format_set_top(f, TipoBorda(fmt.cima));
        format_set_top_color(f, CorLxw(fmt.cima.cor));
    }
    if (fmt.baixo.definida) {
        format_set_bottom(f, TipoBorda(fmt.baixo));
        format_set_bottom_color(f, CorLxw(fmt.baixo.cor));
    }
    if (fmt.esquerda.definida) {
        format_set_left(f, TipoBorda(fmt.esquerda));
        format_set_left_color(f, CorLxw(fmt.esquerda.cor));
    }
    if (fmt.direita.definida) {
        format_set_right(f, TipoBorda(fmt.direita));
        format_set_right_color(f, CorLxw(fmt.direita.cor));
    }
    const bool baixo = fmt.diagBaixo.definida && TipoBorda(fmt.diagBaixo) != LXW_BORDER_NONE;
    const bool cima = fmt.diagCima.definida && TipoBorda(fmt.diagCima) != LXW_BORDER_NONE;
    if (baixo || cima) {
        const TBorda &b = cima ? fmt.diagCima : fmt.diagBaixo;
        format_set_diag_type(f, baixo && cima ? LXW_DIAGONAL_BORDER_UP_DOWN
                                              : (cima ? LXW_DIAGONAL_BORDER_UP : LXW_DIAGONAL_BORDER_DOWN));
        format_set_diag_border(f, TipoBorda(b));
        format_set_diag_color(f, CorLxw(b.cor));
    }
}

// The sheets of `pasta` into `livro`.
void EscrevePasta(const TPasta &pasta, lxw_workbook *livro, const QString &falha)
{
    std::map<QString, lxw_format *> formatos;
    auto formato = [&](const TFormato &fmt) -> lxw_format * {
        const QString k = fmt.chave();
        if (k.isEmpty())
            return nullptr;
        auto it = formatos.find(k);
        if (it != formatos.end())
            return it->second;
        lxw_format *f = workbook_add_format(livro);
        PreencheFormato(f, fmt);
        formatos.emplace(k, f);
        return f;
    };
    static TFormato formatoData = [] {
        TFormato f;
        f.numero = QStringLiteral("dd/mm/yyyy");
        return f;
    }();

    int ativa = -1;
    std::vector<lxw_worksheet *> folhas;
    for (int i = 0; i < int(pasta.planilhas.size()); ++i) {
        const TPlanilha &p = pasta.planilhas[i];
        lxw_worksheet *folha = workbook_add_worksheet(livro, p.nome.toUtf8().constData());
        if (!folha)
            throw EKelvaran(QStringLiteral("Nome de planilha inválido: \"%1\"").arg(p.nome));
        folhas.push_back(folha);
        for (const auto &[coluna, largura] : p.larguras)
            ConfereLxw(falha, worksheet_set_column(folha, lxw_col_t(coluna - 1), lxw_col_t(coluna - 1), largura, nullptr));
        for (const auto &[linha, altura] : p.alturas)
            ConfereLxw(falha, worksheet_set_row(folha, lxw_row_t(linha - 1), altura, nullptr));
        for (const TIntervalo &m : p.mesclas) {
            const auto it = p.celulas.find({m.r1, m.c1});
            lxw_format *f = it != p.celulas.end() ? formato(it->second.fmt) : nullptr;
            ConfereLxw(falha, worksheet_merge_range(folha, lxw_row_t(m.r1 - 1), lxw_col_t(m.c1 - 1), lxw_row_t(m.r2 - 1),
                                             lxw_col_t(m.c2 - 1), "", f));
        }
        for (const auto &[pos, cel] : p.celulas) {
            const lxw_row_t r = lxw_row_t(pos.first - 1);
            const lxw_col_t c = lxw_col_t(pos.second - 1);
            lxw_format *f = formato(cel.fmt);
            if (!cel.formula.isEmpty()) {
                ConfereLxw(falha, worksheet_write_formula(folha, r, c, cel.formula.toUtf8().constData(), f));
                continue;
            }
            const QVariant &v = cel.valor;
            if (!v.isValid() || v.isNull()) {
                if (f)
                    ConfereLxw(falha, worksheet_write_blank(folha, r, c, f));
                continue;
            }
            switch (v.metaType().id()) {
            case QMetaType::Bool:
                ConfereLxw(falha, worksheet_write_boolean(folha, r, c, v.toBool() ? 1 : 0, f));
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Double:
            case QMetaType::Float:
                ConfereLxw(falha, worksheet_write_number(folha, r, c, v.toDouble(), f));
                break;
            case QMetaType::QDate:
            case QMetaType::QDateTime: {
                const QDateTime dt = v.metaType().id() == QMetaType::QDate ? v.toDate().startOfDay()
                                                                             : v.toDateTime();
                lxw_datetime d{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                               dt.time().minute(), dt.time().second() + dt.time().msec() / 1000.0};
                if (!cel.fmt.numero) {
                    TFormato comData = cel.fmt;
                    comData.numero = formatoData.numero;
                    f = formato(comData);
                }
                ConfereLxw(falha, worksheet_write_datetime(folha, r, c, &d, f));
                break;
            }
            default: {
                const QString texto = v.toString();
                if (texto.isEmpty())
                    ConfereLxw(falha, worksheet_write_blank(folha, r, c, f));
                else
                    ConfereLxw(falha, worksheet_write_string(folha, r, c, texto.toUtf8().constData(), f));
                break;
            }
            }
        }
        if (!p.visivel)
            worksheet_hide(folha);
        else if (ativa < 0 || i == pasta.ativa)
            ativa = i;
    }
    if (ativa >= 0)
        worksheet_activate(folhas[ativa]);
}

// Writes one workbook to `arquivo`.
void GravaPasta(const TPasta &pasta, const QString &arquivo)
{
    const QString falha = QStringLiteral("Não foi possível gravar o arquivo ") + arquivo;
    GravaLivroXlsx(arquivo, falha, [&](lxw_workbook *livro) { EscrevePasta(pasta, livro, falha); });
}

} // namespace

struct TqxExcel::TModelo
{
    std::vector<TPasta> pastas;
    int pastaAtiva = -1;
    TIntervalo selecao;

    TPasta *pasta() { return pastaAtiva >= 0 ? &pastas[pastaAtiva] : nullptr; }
    TPlanilha *planilha()
    {
        TPasta *p = pasta();
        return p && !p->planilhas.empty() ? &p->planilhas[p->ativa] : nullptr;
    }

    void novaPasta(int planilhas, const QString &arquivo)
    {
        TPasta p;
        p.arquivo = arquivo;
        for (int i = 0; i < planilhas; ++i) {
            TPlanilha f;
            f.nome = NovoNomePlanilha(p);
            p.planilhas.push_back(std::move(f));
        }
        pastas.push_back(std::move(p));
        pastaAtiva = int(pastas.size()) - 1;
    }

    // Selects a range of the current sheet and gives its cells to `acao`.
    template<typename F>
    void formata(const QString &de, const QString &ate, F acao)
    {
        TPlanilha *p = planilha();
        if (!p)
            return;
        selecao = LeIntervalo(de, ate);
        if (selecao.celulas() > kMaxCelulasFormatadas)
            throw EKelvaran(QStringLiteral("Intervalo grande demais para formatar: %1:%2").arg(de, ate));
        for (int r = selecao.r1; r <= selecao.r2; ++r)
            for (int c = selecao.c1; c <= selecao.c2; ++c)
                acao(p->celulas[{r, c}], r, c);
    }
};

TqxExcel::TqxExcel(QObject *AOwner) : QObject(AOwner)
{
}

TqxExcel::~TqxExcel()
{
    CloseExcel();
}

bool TqxExcel::CreateExcel()
{
    ExcelVersion = QStringLiteral(LXW_VERSION);
    ExcelExtension = QStringLiteral(".xlsx");
    xlsApp = std::make_unique<TModelo>();
    return true;
}

bool TqxExcel::Ativo() const
{
    return xlsApp != nullptr;
}

bool TqxExcel::OpenExcel(const QString &AFileName, bool ACreate)
{
    const QString nome = AFileName.trimmed();
    if (!xlsApp && !CreateExcel())
        return false;
    if (!nome.isEmpty()) {
        const QString pasta = QFileInfo(nome).path();
        if (!QFileInfo(nome).dir().exists() && !pasta.isEmpty()) {
            if (!ACreate)
                return false;
            if (!QDir().mkpath(pasta))
                throw EKelvaran(QStringLiteral("Não foi possível criar o diretório ") + pasta);
        }
    }
    if (nome.isEmpty()) {
        xlsApp->novaPasta(FInitialSheets, QString());
    } else if (QFileInfo::exists(nome)) {
        // An existing workbook is not read: the screen draws its contents into
        // the new one, which saving without a name writes over that file.
        xlsApp->novaPasta(FInitialSheets, nome);
    } else {
        xlsApp->novaPasta(FInitialSheets, QString());
        SaveExcel(nome);
    }
    return true;
}

void TqxExcel::SaveExcel(const QString &AFileName)
{
    if (!xlsApp)
        return;
    TPasta *pasta = xlsApp->pasta();
    if (!pasta)
        return;
    const QString nome = AFileName.trimmed().isEmpty() ? pasta->arquivo : AFileName;
    if (nome.trimmed().isEmpty())
        throw EKelvaran(QStringLiteral("A planilha não tem nome de arquivo para ser salva."));
    GravaPasta(*pasta, nome);
    pasta->arquivo = nome;
    if (FVisible)
        ExecutaArquivo(nullptr, QFileInfo(nome).absoluteFilePath());
}

void TqxExcel::CloseExcel()
{
    xlsApp.reset();
    FVisible = false; // a new session starts hidden
}

QString TqxExcel::NomeArquivo() const
{
    if (!xlsApp || xlsApp->pastaAtiva < 0)
        return QString();
    return xlsApp->pastas[xlsApp->pastaAtiva].arquivo;
}

int TqxExcel::RowCount() const
{
    if (!xlsApp)
        return 0;
    const TPlanilha *p = xlsApp->planilha();
    if (!p)
        return 0;
    // The last used cell: the lowest row holding anything.
    int ultima = 1;
    for (const auto &[pos, cel] : p->celulas)
        if (cel.temConteudo() || !cel.fmt.vazio())
            ultima = std::max(ultima, pos.first);
    return ultima;
}

void TqxExcel::SetVisible(bool AValue)
{
    if (xlsApp)
        FVisible = AValue;
}

void TqxExcel::SetInitialSheets(quint16 AValue)
{
    FInitialSheets = (AValue == 0 || AValue >= 256) ? 1 : AValue;
}

// ---- sheets ----

void TqxExcel::AddSheet()
{
    if (!xlsApp)
        return;
    TPasta *pasta = xlsApp->pasta();
    if (!pasta)
        return;
    TPlanilha nova;
    nova.nome = NovoNomePlanilha(*pasta);
    // A new sheet goes before the active one and becomes the current sheet.
    pasta->planilhas.insert(pasta->planilhas.begin() + pasta->ativa, std::move(nova));
}

void TqxExcel::ChangeSheet(int ASheetNumber)
{
    if (!xlsApp || xlsApp->pastas.empty())
        return;
    xlsApp->pastaAtiva = 0;
    TPasta &pasta = xlsApp->pastas.front();
    if (ASheetNumber <= 0 || ASheetNumber > int(pasta.planilhas.size()))
        ASheetNumber = 1;
    pasta.ativa = ASheetNumber - 1;
}

void TqxExcel::ClearSheet(int ASheetNumber)
{
    if (!xlsApp)
        return;
    if (ASheetNumber != 0)
        ChangeSheet(ASheetNumber);
    TPlanilha *p = xlsApp->planilha();
    if (!p)
        return;
    xlsApp->selecao = LeIntervalo(QStringLiteral("A1"), QStringLiteral("IV65536"));
    for (auto &[pos, cel] : p->celulas)
        if (xlsApp->selecao.contem(pos.first, pos.second)) {
            cel.valor = QVariant();
            cel.formula.clear();
        }
}

void TqxExcel::DeleteSheet(int ASheetNumber)
{
    if (!xlsApp)
        return;
    if (ASheetNumber != 0)
        ChangeSheet(ASheetNumber);
    TPasta *pasta = xlsApp->pasta();
    if (!pasta || pasta->planilhas.size() <= 1)
        return;
    pasta->planilhas.erase(pasta->planilhas.begin() + pasta->ativa);
    if (pasta->ativa >= int(pasta->planilhas.size()))
        pasta->ativa = int(pasta->planilhas.size()) - 1;
}

void TqxExcel::HideSheet(int ASheetNumber, bool AVisible)
{
    if (!xlsApp)
        return;
    if (ASheetNumber != 0)
        ChangeSheet(ASheetNumber);
    TPasta *pasta = xlsApp->pasta();
    TPlanilha *p = xlsApp->planilha();
    if (!p)
        return;
    if (!AVisible) {
        int visiveis = 0;
        for (const auto &f : pasta->planilhas)
            visiveis += f.visivel ? 1 : 0;
        if (p->visivel && visiveis <= 1)
            throw EKelvaran(QStringLiteral("Uma pasta de trabalho deve conter pelo menos uma planilha visível."));
    }
    p->visivel = AVisible;
}

void TqxExcel::RenameSheet(const QString &ASheetName, int ASheetNumber)
{
    if (!xlsApp)
        return;
    if (ASheetNumber != 0)
        ChangeSheet(ASheetNumber);
    TPasta *pasta = xlsApp->pasta();
    TPlanilha *p = xlsApp->planilha();
    if (!p)
        return;
    static const QString proibidos = QStringLiteral("[]:*?/\\");
    bool valido = !ASheetName.isEmpty() && ASheetName.size() <= 31 && !ASheetName.startsWith(QLatin1Char('\''))
                  && !ASheetName.endsWith(QLatin1Char('\''));
    for (const QChar ch : ASheetName)
        valido = valido && !proibidos.contains(ch);
    for (const auto &f : pasta->planilhas)
        valido = valido && (&f == p || f.nome.compare(ASheetName, Qt::CaseInsensitive) != 0);
    if (!valido)
        throw EKelvaran(QStringLiteral("Nome de planilha inválido: \"%1\"").arg(ASheetName));
    p->nome = ASheetName;
}

int TqxExcel::SheetCount() const
{
    if (!xlsApp || xlsApp->pastaAtiva < 0)
        return 0;
    return int(xlsApp->pastas[xlsApp->pastaAtiva].planilhas.size());
}

QString TqxExcel::SheetName() const
{
    if (!xlsApp)
        return QString();
    const TPlanilha *p = xlsApp->planilha();
    return p ? p->nome : QString();
}

// ---- ranges ----

void TqxExcel::SelectAll()
{
    if (xlsApp)
        xlsApp->selecao = LeIntervalo(QStringLiteral("A1"), QStringLiteral("IV65536"));
}

void TqxExcel::SelectRange(const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp && xlsApp->planilha())
        xlsApp->selecao = LeIntervalo(ACellFrom, ACellTo);
}

void TqxExcel::SetColor(const QString &ACellFrom, const QString &ACellTo)
{
    SetCellColor(FCellColor, ACellFrom, ACellTo);
}

void TqxExcel::SetCellColor(TCellColor ACellColor, const QString &ACellFrom, const QString &ACellTo)
{
    if (!xlsApp)
        return;
    const int indice = ACellColor == ccNone ? int(ccWhite) : int(ACellColor);
    xlsApp->formata(ACellFrom, ACellTo, [indice](TCelula &c, int, int) { c.fmt.corIndice = indice; });
}

void TqxExcel::SetStyle(const QString &ACellFrom, const QString &ACellTo)
{
    SetCellStyle(FCellStyle, ACellFrom, ACellTo);
}

void TqxExcel::SetCellStyle(TCellStyle ACellStyle, const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [ACellStyle](TCelula &c, int, int) { c.fmt.padrao = ACellStyle; });
}

void TqxExcel::SetAlignment(const QString &ACellFrom, const QString &ACellTo)
{
    SetCellAlignment(FCellAlignment, ACellFrom, ACellTo);
}

void TqxExcel::SetCellAlignment(TCellAlignment ACellAlignment, const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo,
                        [ACellAlignment](TCelula &c, int, int) { c.fmt.alinhamento = ACellAlignment; });
}

namespace {
// The borders of all the range's cells (edges and inside, not diagonals).
template<typename F>
void TodasBordas(TFormato &fmt, F acao)
{
    for (TBorda *b : {&fmt.cima, &fmt.baixo, &fmt.esquerda, &fmt.direita})
        acao(*b);
}
void DefinePeso(TBorda &b, int peso)
{
    if (!b.definida || b.estilo == clsLineStyleNone)
        b.estilo = clsContinuous;
    b.definida = true;
    b.peso = peso;
}
void DefineEstilo(TBorda &b, int estilo)
{
    if (!b.definida)
        b.peso = cbThin;
    b.definida = estilo != clsLineStyleNone;
    b.estilo = estilo;
}
} // namespace

void TqxExcel::SetBorder(const QString &ACellFrom, const QString &ACellTo)
{
    SetCellBorder(FCellBorder, ACellFrom, ACellTo);
}

void TqxExcel::SetCellBorder(TCellBorder ACellBorder, const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [ACellBorder](TCelula &c, int, int) {
            TodasBordas(c.fmt, [ACellBorder](TBorda &b) { DefinePeso(b, ACellBorder); });
        });
}

void TqxExcel::SetLineStyle(const QString &ACellFrom, const QString &ACellTo)
{
    SetCellLineStyle(FCellLineStyle, ACellFrom, ACellTo);
}

void TqxExcel::SetCellLineStyle(TCellLineStyle ACellLineStyle, const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [ACellLineStyle](TCelula &c, int, int) {
            TodasBordas(c.fmt, [ACellLineStyle](TBorda &b) { DefineEstilo(b, ACellLineStyle); });
        });
}

void TqxExcel::SetBorders(const QString &ACellFrom, const QString &ACellTo)
{
    SetCellBorders(FCellBorderItem, FCellBorder, QColor(Qt::black), FCellLineStyle, ACellFrom, ACellTo);
}

void TqxExcel::SetCellBorders(TCellBorderItem ACellBorderItem, TCellBorder ACellBorder, const QColor &ACellColor,
                              TCellLineStyle ACellLineStyle, const QString &ACellFrom, const QString &ACellTo)
{
    if (!xlsApp || !xlsApp->planilha())
        return;
    const TIntervalo faixa = LeIntervalo(ACellFrom, ACellTo);
    const TBorda borda{ACellLineStyle != clsLineStyleNone, ACellBorder, ACellLineStyle,
                       ACellColor.isValid() ? ACellColor : QColor(Qt::black)};
    xlsApp->formata(ACellFrom, ACellTo, [&](TCelula &c, int r, int col) {
        switch (ACellBorderItem) {
        case cbiEdgeTop:
            if (r == faixa.r1) c.fmt.cima = borda;
            break;
        case cbiEdgeBottom:
            if (r == faixa.r2) c.fmt.baixo = borda;
            break;
        case cbiEdgeLeft:
            if (col == faixa.c1) c.fmt.esquerda = borda;
            break;
        case cbiEdgeRight:
            if (col == faixa.c2) c.fmt.direita = borda;
            break;
        case cbiInsideHorizontal:
            if (r > faixa.r1) c.fmt.cima = borda;
            if (r < faixa.r2) c.fmt.baixo = borda;
            break;
        case cbiInsideVertical:
            if (col > faixa.c1) c.fmt.esquerda = borda;
            if (col < faixa.c2) c.fmt.direita = borda;
            break;
        case cbiDiagonalDown:
            c.fmt.diagBaixo = borda;
            break;
        case cbiDiagonalUp:
            c.fmt.diagCima = borda;
            break;
        }
    });
}

void TqxExcel::SetCellFull(const QString &ACellFrom, const QString &ACellTo, TCellColor ACellColor,
                           TCellStyle ACellStyle, TCellAlignment AAlignment, TCellBorder ACellBorder,
                           TCellLineStyle ACellLineStyle)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [&](TCelula &c, int, int) {
            c.fmt.corIndice = int(ACellColor);
            c.fmt.padrao = ACellStyle;
            c.fmt.alinhamento = AAlignment;
            TodasBordas(c.fmt, [&](TBorda &b) {
                DefinePeso(b, ACellBorder);
                DefineEstilo(b, ACellLineStyle);
            });
        });
}

void TqxExcel::SetColWidth(quint16 AColWidth, const QString &ACellFrom, const QString &ACellTo)
{
    TPlanilha *p = xlsApp ? xlsApp->planilha() : nullptr;
    if (!p)
        return;
    xlsApp->selecao = LeIntervalo(ACellFrom, ACellTo);
    for (int c = xlsApp->selecao.c1; c <= xlsApp->selecao.c2; ++c)
        p->larguras[c] = AColWidth;
}

void TqxExcel::SetRowHeight(quint16 ARowHeight, const QString &ACellFrom, const QString &ACellTo)
{
    TPlanilha *p = xlsApp ? xlsApp->planilha() : nullptr;
    if (!p)
        return;
    xlsApp->selecao = LeIntervalo(ACellFrom, ACellTo);
    for (int r = xlsApp->selecao.r1; r <= xlsApp->selecao.r2; ++r)
        p->alturas[r] = ARowHeight;
}

void TqxExcel::SetCellFontName(const QString &AFontName, const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [&](TCelula &c, int, int) { c.fmt.fonteNome = AFontName; });
}

void TqxExcel::SetCellFontColor(const QColor &AFontColor, const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [&](TCelula &c, int, int) { c.fmt.fonteCor = AFontColor; });
}

void TqxExcel::SetCellFontSize(quint16 AFontSize, const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [&](TCelula &c, int, int) { c.fmt.fonteTamanho = AFontSize; });
}

namespace {
void AplicaEstiloFonte(TFormato &fmt, qxExcel::TFontStyle estilo)
{
    fmt.negrito = estilo == qxExcel::fsBold || estilo == qxExcel::fsBoldItalic;
    fmt.italico = estilo == qxExcel::fsItalic || estilo == qxExcel::fsBoldItalic;
}
} // namespace

void TqxExcel::SetCellFontStyle(qxExcel::TFontStyle AFontStyle, const QString &ACellFrom, const QString &ACellTo)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [&](TCelula &c, int, int) { AplicaEstiloFonte(c.fmt, AFontStyle); });
}

void TqxExcel::SetCellFontFull(const QString &ACellFrom, const QString &ACellTo, const QString &AFontName,
                               const QColor &AFontColor, quint16 AFontSize, qxExcel::TFontStyle AFontStyle)
{
    if (xlsApp)
        xlsApp->formata(ACellFrom, ACellTo, [&](TCelula &c, int, int) {
            c.fmt.fonteNome = AFontName;
            c.fmt.fonteCor = AFontColor;
            c.fmt.fonteTamanho = AFontSize;
            AplicaEstiloFonte(c.fmt, AFontStyle);
        });
}

void TqxExcel::MergeCell(const QString &ACellFrom, const QString &ACellTo)
{
    TPlanilha *p = xlsApp ? xlsApp->planilha() : nullptr;
    if (!p)
        return;
    TIntervalo nova = LeIntervalo(ACellFrom, ACellTo);
    xlsApp->selecao = nova;
    // A merge that touches earlier merges takes them in.
    bool cresceu = true;
    while (cresceu) {
        cresceu = false;
        for (auto it = p->mesclas.begin(); it != p->mesclas.end(); ++it)
            if (it->cruza(nova)) {
                nova = {std::min(nova.r1, it->r1), std::min(nova.c1, it->c1), std::max(nova.r2, it->r2),
                        std::max(nova.c2, it->c2)};
                p->mesclas.erase(it);
                cresceu = true;
                break;
            }
    }
    if (nova.celulas() <= 1)
        return;
    // Only the upper-left cell keeps its value.
    for (auto &[pos, cel] : p->celulas)
        if (nova.contem(pos.first, pos.second) && pos != std::make_pair(nova.r1, nova.c1)) {
            cel.valor = QVariant();
            cel.formula.clear();
        }
    p->mesclas.push_back(nova);
}

// ---- cells ----

void TqxExcel::WriteCell(quint16 ARow, quint16 ACol, const QVariant &AValue)
{
    if (!xlsApp || !xlsApp->planilha())
        return;
    bool continua = true;
    QVariant valor = AValue;
    if (OnBeforeWriteCell)
        OnBeforeWriteCell(this, ARow, ACol, valor, continua);
    if (!continua)
        return;
    ConfereCelula(ARow, ACol);
    TPlanilha *p = xlsApp->planilha();
    TCelula &cel = p->celulas[{ARow, ACol}];
    cel.formula.clear();
    cel.valor = valor;
    if (OnAfterWriteCell)
        OnAfterWriteCell(this, ARow, ACol, valor);
}

void TqxExcel::WriteCellEx(const QString &ACol, quint16 ARow, const QVariant &AValue)
{
    WriteCell(ARow, Get_NumberCol(ACol), AValue);
}

void TqxExcel::FormulaExcel(quint16 ARow, quint16 ACol, const QString &AFormula)
{
    if (!xlsApp || !xlsApp->planilha())
        return;
    bool continua = true;
    QString formula = AFormula;
    if (OnBeforeWriteFormula)
        OnBeforeWriteFormula(this, ARow, ACol, formula, continua);
    if (!continua)
        return;
    ConfereCelula(ARow, ACol);
    formula = formula.trimmed();
    if (!formula.startsWith(QLatin1Char('=')))
        formula.prepend(QLatin1Char('='));
    TCelula &cel = xlsApp->planilha()->celulas[{ARow, ACol}];
    cel.valor = QVariant();
    cel.formula = formula;
}

void TqxExcel::FormulaExcelEx(const QString &ACol, quint16 ARow, const QString &AFormula)
{
    FormulaExcel(ARow, Get_NumberCol(ACol), AFormula);
}

void TqxExcel::ClearCell(quint16 ARow, quint16 ACol)
{
    TPlanilha *p = xlsApp ? xlsApp->planilha() : nullptr;
    if (!p)
        return;
    ConfereCelula(ARow, ACol);
    auto it = p->celulas.find({ARow, ACol});
    if (it != p->celulas.end()) {
        it->second.valor = QVariant();
        it->second.formula.clear();
    }
}

void TqxExcel::ClearCellEx(const QString &ACol, quint16 ARow)
{
    ClearCell(ARow, Get_NumberCol(ACol));
}

void TqxExcel::SetCellColWidth(quint16 AWidth, quint16 ARow, quint16 ACol)
{
    TPlanilha *p = xlsApp ? xlsApp->planilha() : nullptr;
    if (!p)
        return;
    ConfereCelula(ARow, ACol);
    p->larguras[ACol] = AWidth;
}

void TqxExcel::SetCellRowHeight(quint16 AHeight, quint16 ARow, quint16 ACol)
{
    TPlanilha *p = xlsApp ? xlsApp->planilha() : nullptr;
    if (!p)
        return;
    ConfereCelula(ARow, ACol);
    p->alturas[ARow] = AHeight;
}

void TqxExcel::SetCellNumberFormat(const QString &ACol, quint16 ARow, const QString &ACellNumberFormat)
{
    TPlanilha *p = xlsApp ? xlsApp->planilha() : nullptr;
    if (!p)
        return;
    const quint16 col = Get_NumberCol(ACol);
    ConfereCelula(ARow, col);
    p->celulas[{ARow, col}].fmt.numero = ACellNumberFormat;
}

void TqxExcel::SetCellNumberCurrency(const QString &ACol, quint16 ARow)
{
    // The "Currency" style of a Brazilian spreadsheet.
    SetCellNumberFormat(ACol, ARow, QStringLiteral("\"R$\" #,##0.00;-\"R$\" #,##0.00"));
}

void TqxExcel::WriteCellFull(quint16 ARow, quint16 ACol, const QVariant &AValue, const QString &AFormat,
                             TCellAlignment AAlignment, const QString &AFontName, quint16 AFontSize,
                             const QColor &AFontColor, qxExcel::TFontStyle AFontStyle, TCellColor ACellColor,
                             TCellStyle ACellStyle, TCellBorder ACellBorder, TCellLineStyle ACellLineStyle)
{
    TPlanilha *p = xlsApp ? xlsApp->planilha() : nullptr;
    if (!p)
        return;
    ConfereCelula(ARow, ACol);
    TFormato &fmt = p->celulas[{ARow, ACol}].fmt;
    fmt.numero = AFormat;
    fmt.alinhamento = AAlignment;
    fmt.fonteNome = AFontName;
    fmt.fonteTamanho = AFontSize;
    fmt.fonteCor = AFontColor;
    AplicaEstiloFonte(fmt, AFontStyle);
    fmt.corIndice = int(ACellColor);
    fmt.padrao = ACellStyle;
    TodasBordas(fmt, [&](TBorda &b) {
        DefinePeso(b, ACellBorder);
        DefineEstilo(b, ACellLineStyle);
    });
    WriteCell(ARow, ACol, AValue);
}

// ---- column letters ----

quint16 TqxExcel::Get_NumberCol(const QString &ACol)
{
    const QString t = ACol.trimmed().toUpper();
    auto valor = [](QChar ch) { return ch >= QLatin1Char('A') && ch <= QLatin1Char('Z') ? ch.unicode() - 64 : -1; };
    if (t.isEmpty())
        return 0;
    const int primeira = valor(t[0]);
    if (primeira < 0)
        return 0;
    if (t.size() == 1)
        return quint16(primeira);
    const int segunda = valor(t[1]);
    if (segunda < 0)
        return 0;
    return quint16(primeira * 26 + segunda);
}

QString TqxExcel::Get_LetterCol(quint16 ACol)
{
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (ACol < 1 || ACol > 702)
        return QString();
    const int q = ACol / 26;
    const int r = ACol % 26;
    if (ACol <= 26)
        return QString(letras[ACol - 1]);
    if (r != 0)
        return QString(letras[q - 1]) + letras[r - 1];
    return QString(letras[q - 2]) + QLatin1Char('Z');
}

QColor TqxExcel::CorPaleta(int AIndice)
{
    if (AIndice < 1 || AIndice > 56)
        return QColor();
    return QColor::fromRgb(QRgb(kPaleta[AIndice - 1]));
}
