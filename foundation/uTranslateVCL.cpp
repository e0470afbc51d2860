#include "uTranslateVCL.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>

namespace {

struct Traducao
{
    const char *ingles;
    const char *portugues;
};

// The toolkit's own texts (button captions, dialog titles, navigation hints)
// and their Portuguese forms.
const Traducao TRADUCOES[] = {
    {"OK", "OK"},
    {"Cancel", "Cancelar"},
    {"&Yes", "&Sim"},
    {"&No", "&Não"},
    {"&Help", "&Ajuda"},
    {"&Close", "&Fechar"},
    {"&Ignore", "&Ignorar"},
    {"&Retry", "&Repetir"},
    {"Abort", "Abortar"},
    {"&All", "&Todos"},
    {"Warning", "Aviso"},
    {"Error", "Erro"},
    {"Information", "Informação"},
    {"Confirm", "Confirmação"},
    {"No help available", "Sem ajuda disponível"},
    {"Help", "Ajudar"},
    {"&Abort", "&Abortar"},
    {"N&o to All", "N&ão para Todos"},
    {"Yes to &All", "Sim para &Todos"},
    {"First record", "Primeiro registro"},
    {"Prior record", "Registro anterior"},
    {"Next record", "Próximo registro"},
    {"Last record", "Último registro"},
    {"Insert record", "Inserir registro"},
    {"Delete record", "Excluir registro"},
    {"Edit record", "Editar registro"},
    {"Post edit", "Salvar edição"},
    {"Cancel edit", "Cancelar edição"},
    {"Refresh data", "Atualizar dados"},
    {"Apply updates", "Aplicar alterações"},
    {"Cancel updates", "Cancelar alterações"},
    {"Delete record?", "Excluir o registro?"},
    {"Delete all selected records?", "Excluir todos os registros selecionados?"},
    {"Operation not allowed in a DBCtrlGrid", "Operação não permitida em um DBCtrlGrid"},
    {"Control cannot be used in a DBCtrlGrid", "Controle não pode ser usado em um DBCtrlGrid"},
    {"Property already defined by lookup field", "Propriedade já definida em campo lookup"},
    {"Grid requested to display more than 256 columns", "Grade solicitada para exibir mais 256 colunas"},
    {"Remote Login", "Login Remoto"},
    {"Data Bindings...", "Data Bindings..."},
    // Qt's own captions of the same buttons
    {"&OK", "&OK"},
    {"Yes", "&Sim"},
    {"No", "&Não"},
    {"Close", "&Fechar"},
    {"Yes to All", "Sim para &Todos"},
    {"No to All", "N&ão para Todos"},
    {"Ignore", "&Ignorar"},
    {"Retry", "&Repetir"},
    {"Apply", "Aplicar"},
    {"Save", "Salvar"},
    {"&Save", "&Salvar"},
    {"Open", "Abrir"},
    {"&Open", "&Abrir"},
    {"Discard", "Descartar"},
    {"Reset", "Restaurar"},
    {"Restore Defaults", "Restaurar Padrões"},
    {"Show Details...", "Mostrar Detalhes..."},
    {"Hide Details...", "Ocultar Detalhes..."},
};

const QHash<QString, QString> &tabela()
{
    static const QHash<QString, QString> t = [] {
        QHash<QString, QString> h;
        for (const auto &x : TRADUCOES)
            if (!h.contains(QString::fromUtf8(x.ingles)))
                h.insert(QString::fromUtf8(x.ingles), QString::fromUtf8(x.portugues));
        return h;
    }();
    return t;
}

} // namespace

QString TraduzTextoPadrao(const QString &ingles)
{
    return tabela().value(ingles, ingles);
}

QString TTraducaoDialogos::translate(const char *context, const char *sourceText, const char *, int) const
{
    // only the toolkit's own dialogs and buttons; the program's texts are Portuguese already
    const QByteArray ctx(context ? context : "");
    if (!ctx.startsWith("QPlatformTheme") && !ctx.startsWith("QMessageBox") && !ctx.startsWith("QDialogButtonBox")
        && !ctx.startsWith("QFileDialog") && !ctx.startsWith("QPrintDialog") && !ctx.startsWith("QWizard"))
        return QString();
    const auto it = tabela().constFind(QString::fromUtf8(sourceText));
    return it == tabela().constEnd() ? QString() : it.value();
}

bool CarregaTraducaoToolkit(QTranslator &traducao)
{
    // the Brazilian Portuguese texts of every toolkit dialog and menu (file,
    // font, colour and print dialogs, the MDI window menu, the edit boxes'
    // context menu)
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return traducao.load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"), pasta) ||
           traducao.load(QStringLiteral("qtbase_pt_BR"), pasta) || traducao.load(QStringLiteral("qt_pt_BR"), pasta);
}

bool InstalaTraducaoDialogos()
{
    static TTraducaoDialogos *traducao = nullptr;
    static bool toolkit = false;
    if (traducao || !QCoreApplication::instance())
        return toolkit;
    // the last translator installed is asked first: the program's own texts
    // go on top of the toolkit's
    auto *qt = new QTranslator(QCoreApplication::instance());
    toolkit = CarregaTraducaoToolkit(*qt);
    if (toolkit)
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    traducao = new TTraducaoDialogos(QCoreApplication::instance());
    QCoreApplication::installTranslator(traducao);
    return toolkit;
}
