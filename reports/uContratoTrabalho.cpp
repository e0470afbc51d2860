#include "uContratoTrabalho.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvAnsi.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvExtenso.h"
#include "foundation/kvLigacao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasEmpregado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlRecord>

namespace {
QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString cpf(const QString &c)
{
    return c.trimmed().isEmpty() ? QString() : FormataCPF(c.trimmed());
}

QString moeda(double v)
{
    return QStringLiteral("R$ ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

QString extenso(double v)
{
    return NomeProprio(ValorExtenso(v));
}

TPessoaContrato pessoa(const TConsultaBanco &q, const QString &prefixo)
{
    auto v = [&](const char *c) { return q.value(prefixo + QLatin1String(c)).toString().trimmed(); };
    return {v("Nome"), v("CPF"), v("Sexo"), v("Est_Civil"), v("Logradouro"), v("Bairro"), v("Cidade"), v("Estado")};
}

QDate fimContrato(const TDadosContrato &d)
{
    return d.Admissao.addDays(d.Prazo - 1);
}

QDate fimProrrogacao(const TDadosContrato &d)
{
    return d.Admissao.addDays(d.Prazo + d.Prorrogacao - 1);
}

const QString INDETERMINADO =
    QStringLiteral("Caso não seja rescindido até essa data, o contrato passa a valer por prazo indeterminado.");

} // namespace

TDadosContrato LeDadosContrato(TfdmKelvaran &dm, int matricula, bool salarioAdmissao)
{
    TConsultaBanco q = dm.Executa(
        QStringLiteral(" select e.Nome as E_Nome, e.CPF as E_CPF, e.Sexo as E_Sexo, e.Est_Civil as E_Est_Civil, "
                       " e.Logradouro as E_Logradouro, e.Bairro as E_Bairro, e.Cidade as E_Cidade, e.Estado as E_Estado, "
                       " p.Nome as P_Nome, p.CPF as P_CPF, p.Sexo as P_Sexo, p.Est_Civil as P_Est_Civil, "
                       " p.Logradouro as P_Logradouro, p.Bairro as P_Bairro, p.Cidade as P_Cidade, p.Estado as P_Estado, "
                       " e.NIT, e.CTPS, e.Funcao, e.Dia_Repouso_Remunerado, e.Carga_Horaria_Semanal, e.Dt_Admissao, "
                       " e.Prazo_Contrato, e.Prazo_Prorrogacao, e.Salario, e.Aliq_ValeTrans, e.Aliq_Moradia "
                       "   from Empregad e join Empregdr p on p.Codigo = e.Codigo  where e.Matricula = ? "),
        {matricula});
    if (!q.next())
        throw EKelvaran(QStringLiteral("Não há dados disponíveis para criar o contrato!"));
    TDadosContrato d;
    d.Empregado = pessoa(q, QStringLiteral("E_"));
    d.Empregador = pessoa(q, QStringLiteral("P_"));
    d.NIT = q.value(QStringLiteral("NIT")).toString().trimmed();
    d.CTPS = q.value(QStringLiteral("CTPS")).toString().trimmed();
    d.Funcao = q.value(QStringLiteral("Funcao")).toString().trimmed();
    d.DiaRepouso = q.value(QStringLiteral("Dia_Repouso_Remunerado")).toString().trimmed();
    const double carga = q.value(QStringLiteral("Carga_Horaria_Semanal")).toDouble();
    d.CargaHoraria = carga == 0 ? QStringLiteral("44") : QString::number(carga, 'g', 15).replace('.', ',');
    d.Admissao = q.value(QStringLiteral("Dt_Admissao")).toDate();
    if (!d.Admissao.isValid())
        d.Admissao = QDate::fromString(q.value(QStringLiteral("Dt_Admissao")).toString().left(10), Qt::ISODate);
    d.Prazo = q.value(QStringLiteral("Prazo_Contrato")).toInt();
    d.Prorrogacao = q.value(QStringLiteral("Prazo_Prorrogacao")).toInt();
    d.Salario = salarioAdmissao ? RecuperaSalario(dm, QString::number(matricula), data(d.Admissao))
                                : q.value(QStringLiteral("Salario")).toDouble();
    d.AliqValeTrans = q.value(QStringLiteral("Aliq_ValeTrans")).toDouble();
    d.AliqMoradia = q.value(QStringLiteral("Aliq_Moradia")).toDouble();
    return d;
}

QString FraseRepouso(const QString &dia)
{
    const QString d = dia.trimmed().toLower();
    static const QList<QPair<QString, QString>> frases = {
        {QStringLiteral("domingo"), QStringLiteral("aos domingos")},
        {QStringLiteral("segunda"), QStringLiteral("às segundas-feiras")},
        {QStringLiteral("terça"), QStringLiteral("às terças-feiras")},
        {QStringLiteral("quarta"), QStringLiteral("às quartas-feiras")},
        {QStringLiteral("quinta"), QStringLiteral("às quintas-feiras")},
        {QStringLiteral("sexta"), QStringLiteral("às sextas-feiras")},
        {QStringLiteral("sábado"), QStringLiteral("aos sábados")}};
    for (const auto &f : frases)
        if (f.first == d)
            return f.second;
    return d;
}

QString FrasePrazo(const TDadosContrato &d)
{
    if (d.Prazo == 0)
        return QStringLiteral("O prazo deste contrato é indeterminado.");
    if (d.Prorrogacao != 0)
        return QStringLiteral("O prazo deste contrato, que deveria vencer em ") + data(fimContrato(d)) +
               QStringLiteral(", foi prorrogado por mais ") + QString::number(d.Prorrogacao) +
               QStringLiteral(" dias, com término em ") + data(fimProrrogacao(d)) + QStringLiteral(".") + INDETERMINADO;
    if (d.Prazo == 90)
        return QStringLiteral("O prazo deste contrato é de 90 dias, com término em ") + data(fimContrato(d)) +
               QStringLiteral(".") + INDETERMINADO;
    return QStringLiteral("O prazo deste contrato é de ") + QString::number(d.Prazo) +
           QStringLiteral(" dias, com término em ") + data(fimContrato(d)) +
           QStringLiteral(", podendo ser prorrogado por até ") + QString::number(90 - d.Prazo) +
           QStringLiteral(" dias. ") + INDETERMINADO;
}

QList<QPair<QString, QString>> ValoresModelo(const TDadosContrato &d)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return {{QStringLiteral("<nome_empregador>"), d.Empregador.Nome.toUpper()},
            {QStringLiteral("<cpf_empregador>"), cpf(d.Empregador.CPF)},
            {QStringLiteral("<nome_empregado>"), d.Empregado.Nome.toUpper()},
            {QStringLiteral("<cpf_empregado>"), cpf(d.Empregado.CPF)},
            {QStringLiteral("<data_admissao>"), data(d.Admissao)},
            {QStringLiteral("<funcao>"), d.Funcao},
            {QStringLiteral("<salario>"), moeda(d.Salario)},
            {QStringLiteral("<salario_extenso>"), extenso(d.Salario)},
            {QStringLiteral("<vale_transporte>"), br.toString(d.AliqValeTrans, 'f', 2)},
            {QStringLiteral("<moradia>"), br.toString(d.AliqMoradia, 'f', 2)},
            {QStringLiteral("<dia_repouso>"), FraseRepouso(d.DiaRepouso)},
            {QStringLiteral("<carga_horaria>"), d.CargaHoraria},
            {QStringLiteral("<prazo_contrato>"), FrasePrazo(d)},
            {QStringLiteral("<local>"), d.Empregador.Cidade},
            {QStringLiteral("<data_contrato>"), DataExtenso(d.Admissao)}};
}

QStringList LinhasContratoTexto(const TDadosContrato &d)
{
    const TPessoaContrato &e = d.Empregador, &f = d.Empregado;
    QStringList l;
    l << QStringLiteral("CONTRATO DE TRABALHO") << QString() << QStringLiteral("EMPREGADOR") << QString();
    l << QStringLiteral("Nome:     ") + e.Nome;
    l << QStringLiteral("CPF:      ") + cpf(e.CPF) + QStringLiteral("  Sexo: ") + e.Sexo + QStringLiteral("  Est. Civil: ") +
             e.EstCivil;
    l << QStringLiteral("Endereço: ") + e.Logradouro << QStringLiteral("          ") + e.Bairro
      << QStringLiteral("          ") + e.Cidade + QStringLiteral("/") + e.Estado << QString();
    l << QStringLiteral("EMPREGADO") << QString();
    l << QStringLiteral("Nome:     ") + f.Nome << QStringLiteral("CPF:      ") + cpf(f.CPF)
      << QStringLiteral("          N. Identificação INSS: ") + d.NIT
      << QStringLiteral("          Carteira do Trabalho: ") + d.CTPS << QStringLiteral("          Função: ") + d.Funcao;
    l << QStringLiteral("Endereço: ") + f.Logradouro << QStringLiteral("          ") + f.Bairro
      << QStringLiteral("          ") + f.Cidade + QStringLiteral("/") + f.Estado << QString();
    l << QStringLiteral("Pelo presente instrumento particular, as pessoas acima qualificadas, doravante designadas")
      << QStringLiteral("EMPREGADOR e EMPREGADO, celebram Contrato Individual de Trabalho, conforme cláusulas e")
      << QStringLiteral("condições abaixo descritas:") << QString();
    l << QStringLiteral("1 - O EMPREGADO trabalhará para o EMPREGADOR, na função acima descrita, desempenhando as")
      << QStringLiteral("tarefas que vierem a ser objeto de ordens verbais ou escritas, segundo as necessidades do")
      << QStringLiteral("EMPREGADOR, desde que compatíveis com as suas atribuições.") << QString();
    l << QStringLiteral("2 - EMPREGADOR e EMPREGADO deverão tratar-se com urbanidade, respeitando a honra e a")
      << QStringLiteral("integridade física de cada um.") << QString();
    l << QStringLiteral("3 - Além dos direitos assegurados em lei, o EMPREGADOR pagará pelos serviços prestados,")
      << QStringLiteral("até o quinto dia útil do mês subseqüente ao mês trabalhado, a importância abaixo")
      << QStringLiteral("especificada:") << QString();
    l << moeda(d.Salario).trimmed() + QStringLiteral(" (") + extenso(d.Salario) + QStringLiteral(")") << QString();
    l << QStringLiteral("4 - Além dos descontos previstos em lei, o EMPREGADOR poderá descontar as importâncias")
      << QStringLiteral("por danos causados pelo EMPREGADO e, ainda, as importâncias relativas a:") << QString();
    l << QStringLiteral("a) Vale-transporte: ") + FormataN(d.AliqValeTrans, 5, 2) + QStringLiteral(" % do salário")
      << QStringLiteral("b) Moradia:         ") + FormataN(d.AliqMoradia, 5, 2) + QStringLiteral(" % do salário")
      << QString();
    l << QStringLiteral("5 - O EMPREGADO terá direito a repouso semanal remunerado, que será gozado aos domingos,")
      << QStringLiteral("bem como a feriados civis e religiosos, nos termos da Lei 605/1949.") << QString();
    l << QStringLiteral("6 - O EMPREGADO está ciente de que a jornada de trabalho será de ") + d.CargaHoraria +
             QStringLiteral(" horas semanais.")
      << QStringLiteral("Também está ciente que as horas extras (no máximo 2 por dia) serão remuneradas com")
      << QStringLiteral("acréscimo de 50%, se realizadas até as 22 horas e acrescidas de mais 20%, se realizadas")
      << QStringLiteral("entre as 22h de um dia e as 5hdo dia seguinte.");
    l << QString();
    if (d.Prazo == 0) {
        l << QStringLiteral("7 - O prazo deste contrato é indeterminado.");
    } else if (d.Prorrogacao != 0) {
        l << QStringLiteral("7 - O prazo deste contrato, que deveria vencer em ") + data(fimContrato(d)) +
                 QStringLiteral(", foi prorrogado por mais ") + QString::number(d.Prorrogacao)
          << QStringLiteral("dias, com término em ") + data(fimProrrogacao(d)) + QStringLiteral(".") << INDETERMINADO;
    } else if (d.Prazo == 90) {
        l << QStringLiteral("7 - O prazo deste contrato é de 90 dias, com término em ") + data(fimContrato(d)) +
                 QStringLiteral(".")
          << INDETERMINADO;
    } else {
        l << QStringLiteral("7 - O prazo deste contrato é de ") + QString::number(d.Prazo) +
                 QStringLiteral(" dias, com término em ") + data(fimContrato(d)) +
                 QStringLiteral(", podendo ser prorrogado por até ") + QString::number(90 - d.Prazo) +
                 QStringLiteral(" dias. ")
          << INDETERMINADO;
    }
    l << QString() << QString()
      << QStringLiteral("Estando assim contratados, assinam o presente instrumento, em duas vias, na presença das")
      << QStringLiteral("testemunhas abaixo.") << QString() << QString();
    l << e.Cidade + QStringLiteral("/") + e.Estado + QStringLiteral(", ") + DataExtenso(d.Admissao) << QString()
      << QString();
    l << QStringLiteral("-------------------------------------      -------------------------------------")
      << QStringLiteral("Empregado                                  Empregador") << QString() << QString();
    l << QStringLiteral("-------------------------------------") << QStringLiteral("Testemunha") << QString() << QString()
      << QStringLiteral("-------------------------------------") << QStringLiteral("Testemunha");
    return l;
}

QString NomeArquivoContrato(const QString &nome, const QString &extensao)
{
    QString n = RemoveAcentos(nome.trimmed());
    n.replace(QLatin1Char(' '), QLatin1Char('_'));
    return CaminhoContrato(QString(), QStringLiteral("Contrato_") + n + extensao);
}

QString CaminhoContrato(const QString &pasta, const QString &nome)
{
    QString n;
    for (const QChar c : nome.trimmed())
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-') ||
            c == QLatin1Char('.'))
            n += c;
    // no ".." and no name made only of dots or starting with one
    while (n.contains(QStringLiteral("..")))
        n.replace(QStringLiteral(".."), QStringLiteral("."));
    while (n.startsWith(QLatin1Char('.')))
        n.remove(0, 1);
    if (n.isEmpty())
        return QString();
    return pasta.isEmpty() ? n : IncluiBarra(pasta) + n;
}

QString EscapaRtf(const QString &texto)
{
    QString r;
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            r += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            r += QStringLiteral("\\line ");
        else if (c == QLatin1Char('\r'))
            continue;
        else if (u < 32)
            r += QLatin1Char(' ');
        else if (u > 127)
            r += QStringLiteral("\\u%1?").arg(qint16(u));
        else
            r += c;
    }
    return r;
}

QString PreencheModelo(const QString &modelo, const QList<QPair<QString, QString>> &valores)
{
    QString r = modelo;
    for (const auto &v : valores)
        r.replace(v.first, EscapaRtf(v.second));
    return r;
}

void GravaContratoTexto(const QString &arquivo, const TDadosContrato &d)
{
    GravaArquivoInteiroOuFalha(arquivo, ParaAnsi(LinhasContratoTexto(d).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void GravaContratoModelo(const QString &arquivoModelo, const QString &arquivo, const TDadosContrato &d)
{
    // a template another user may change would write his text into this
    // user's contracts
    if (const QString motivo = AlteravelPorOutros(arquivoModelo, QFileInfo(arquivoModelo).path()); !motivo.isEmpty())
        throw EKelvaran(QStringLiteral("O modelo de contrato não foi usado: %1, e o programa não preenche um modelo "
                                       "que outro usuário pode trocar. Peça ao administrador do computador que deixe "
                                       "esse arquivo e a sua pasta só com ele (sudo chmod go-w).")
                            .arg(motivo));
    QFile f(arquivoModelo);
    if (!f.open(QIODevice::ReadOnly))
        throw EKelvaran(QStringLiteral("Modelo de contrato \"%1\" não encontrado!")
                            .arg(QDir::toNativeSeparators(arquivoModelo)));
    const QByteArray bytes = f.read(4 * 1024 * 1024 + 1);
    if (bytes.size() > 4 * 1024 * 1024 || !bytes.startsWith("{\\rtf"))
        throw EKelvaran(QStringLiteral("Modelo de contrato \"%1\" inválido!").arg(QDir::toNativeSeparators(arquivoModelo)));
    // the template is 7-bit RTF (other characters as escapes)
    GravaArquivoInteiroOuFalha(arquivo, PreencheModelo(QString::fromLatin1(bytes), ValoresModelo(d)).toLatin1());
}
