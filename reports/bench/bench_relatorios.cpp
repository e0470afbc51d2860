// Benchmark (not a test): writes N salary payslips (default 2000), one PDF
// file each, through the report module (receipt layout laid out by the
// drawing layer, then rendered) and writes the same texts through a bare
// QPdfWriter loop that draws the same texts in the same fonts at the same
// places (without the lines and boxes), font by font; prints the pages a
// second of both. Usage: kv_relatorios_bench [payslips] [work folder] [camada|nua]
// (the third argument runs one side only, for profiling)
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString Valor(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// The parameters a salary receipt gets: header and 12 lines.
void Parametros(TfdmRave &rave, int i)
{
    rave.SelecionaRelatorio(QStringLiteral("ContrachequeRecibo"));
    rave.SetParam("pTotalCreditos", "Total Créditos");
    rave.SetParam("pTotalDebitos", "Total Débitos");
    rave.SetParam("pValorLiquido", "Valor Líquido");
    const QString nome = QStringLiteral("EMPREGADO NÚMERO %1 DA SILVA").arg(i);
    for (const char *parte : {"pDemo", "pRecb"}) {
        const QString p = QLatin1String(parte);
        rave.SetParam(p + "Referencia", "Março/2024");
        rave.SetParam(p + "NomeEmpregador", "MARIA DA CONCEIÇÃO");
        rave.SetParam(p + "CPFEmpregador", "123.456.789-01");
        rave.SetParam(p + "NomeEmpregado", nome);
        rave.SetParam(p + "Funcao", "Cozinheira");
        rave.SetParam(p + "CTPS", "1234 - 001 - SP");
        rave.SetParam(p + "TotalCreditos", Valor(2000 + i));
        rave.SetParam(p + "TotalDebitos", Valor(300));
        rave.SetParam(p + "TotalLiquido", Valor(1700 + i));
        rave.SetParam(p + "Mensagem", "Feliz aniversário!");
        for (int n = 1; n <= 20; ++n) {
            const bool existe = n <= 12;
            rave.SetParam(p + "Descricao" + QString::number(n), existe ? QStringLiteral("Rubrica de pagamento nº %1").arg(n) : QString());
            rave.SetParam(p + "Credito" + QString::number(n), existe ? Valor(100.5 * n) : QString());
            rave.SetParam(p + "Debito" + QString::number(n), existe ? Valor(0) : QString());
        }
    }
    rave.SetParam("pDemoTitulo", "DEMONSTRATIVO DE PAGAMENTO DE SALÁRIO");
    rave.SetParam("pRecbTitulo", "RECIBO DE PAGAMENTO DE SALÁRIO");
    rave.SetParam("pDemoSalarioBase", Valor(1500));
    rave.SetParam("pDemoSalarioContribuicaoINSS", Valor(1500));
    rave.SetParam("pDemoBaseCalculoFGTS", Valor(1500));
    rave.SetParam("pDemoFGTSMes", Valor(120));
    rave.SetParam("pDemoBaseCalculoIRRF", Valor(0));
    rave.SetParam("pDemoDependentesIR", "2");
    rave.SetParam("pDemoValeTransporte", Valor(66));
    rave.SetParam("pRecbQtValeTransporte", "Vale-transporte (15)");
    rave.SetParam("pRecbValeTransporte", Valor(66));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/kvbench-XXXXXX") : QString());
    DefinePastaPrograma(tmp.path());
    CriaPastas();
    const QString pasta = tmp.path() + QStringLiteral("/out/");
    QDir().mkpath(pasta);

    TfdmRave rave;
    // the texts the layer draws for one payslip, kept for the bare loop
    Parametros(rave, 0);
    struct TTexto
    {
        QFont fonte;
        QPointF ponto; // millimetres, baseline
        QString texto;
    };
    std::vector<TTexto> textos;
    {
        const auto doc = rave.Executa(QStringLiteral("Contracheque Recibo Salário"));
        for (const kvrel::TElemento &e : doc->Paginas.front().Elementos)
            if (e.Tipo == kvrel::TTipoElemento::Texto) {
                QFont f(QStringLiteral("DejaVu Sans"));
                f.setPointSizeF(e.Fonte.Tamanho);
                f.setBold(e.Fonte.Negrito);
                textos.push_back({f, QPointF(e.Ret.left(), e.Ret.top() + kvrel::AlturaLinha(e.Fonte) * 0.8),
                                  e.Texto});
            }
        std::stable_sort(textos.begin(), textos.end(), [](const TTexto &a, const TTexto &b) {
            return std::make_pair(a.fonte.bold(), a.fonte.pointSizeF()) <
                   std::make_pair(b.fonte.bold(), b.fonte.pointSizeF());
        });
    }

    const QString so = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const int nCamada = so == QLatin1String("nua") ? 0 : n;
    const int nNua = so == QLatin1String("camada") ? 0 : n;
    QElapsedTimer t;
    t.start();
    int paginasCamada = 0;
    for (int i = 0; i < nCamada; ++i) {
        Parametros(rave, i);
        rave.PrintPreview(true, false, false, false, QStringLiteral("Contracheque Recibo Salário"),
                          pasta + QStringLiteral("camada_%1").arg(i), 1);
        ++paginasCamada;
    }
    const double sCamada = t.nsecsElapsed() / 1e9;

    // of which laying out the pages (no file written)
    t.restart();
    for (int i = 0; i < nCamada; ++i) {
        Parametros(rave, i);
        rave.Executa(QStringLiteral("Contracheque Recibo Salário"));
    }
    const double sLayout = t.nsecsElapsed() / 1e9;

    t.restart();
    int paginasNua = 0;
    for (int i = 0; i < nNua; ++i) {
        QPdfWriter pdf(pasta + QStringLiteral("nua_%1.pdf").arg(i));
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        const double k = 1200 / 25.4;
        const QFont *atual = nullptr;
        for (const TTexto &t : textos) {
            if (!atual || *atual != t.fonte) {
                p.setFont(t.fonte);
                atual = &t.fonte;
            }
            p.drawText(t.ponto * k, t.texto);
        }
        p.end();
        ++paginasNua;
    }
    const double sNua = t.nsecsElapsed() / 1e9;

    const double ppsCamada = paginasCamada / sCamada, ppsNua = paginasNua / sNua;
    std::printf("payslips: %d (one PDF file each, %lld texts a page)\n", n, (long long)textos.size());
    std::printf("report layer : %8.2f s  %8.1f pages/s (laying out alone: %.2f s)\n", sCamada, ppsCamada, sLayout);
    std::printf("bare QPdfWriter: %8.2f s  %8.1f pages/s\n", sNua, ppsNua);
    std::printf("layer / bare : %.2f\n", ppsCamada / ppsNua);
    return 0;
}
