#include "taxes/uSefipRegistros.h"

#include "foundation/kvAnsi.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvIni.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasMovimentos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <functional>

namespace sefip {

namespace {

// Every run of blanks becomes one blank: the layout refuses two in a row.
QString reduzBrancos(const QString &t)
{
    QString r;
    r.reserve(t.size());
    for (const QChar c : t)
        if (c != QLatin1Char(' ') || !r.endsWith(QLatin1Char(' ')))
            r += c;
    return r;
}

QString direita(const QString &t, int largura)
{
    return t.leftJustified(largura, QLatin1Char(' '), true);
}

QString dataEmpregado(const QDate &d, const char *campo, const TEmpregadoArquivo &e)
{
    return Data(d, QString::fromUtf8(campo), e.Nome.trimmed());
}

} // namespace

void CampoInvalido(const QString &campo, const QString &quem, const QString &valor, const QString &aceita)
{
    throw EKelvaran(QStringLiteral("Campo %1 inválido para %2: \"%3\"! O arquivo aceita nele %4. "
                                   "Corrija-o antes de montar o arquivo.")
                        .arg(campo, quem, valor.trimmed(), aceita));
}

QString Brancos(int largura)
{
    return QString(qMax(largura, 0), QLatin1Char(' '));
}

QString Zeros(int largura)
{
    return QString(qMax(largura, 0), QLatin1Char('0'));
}

QString Texto(const QString &valor, int largura)
{
    return direita(reduzBrancos(LimpaTexto(valor.trimmed())).left(largura).trimmed(), largura);
}

QString Nome(const QString &valor, int largura)
{
    // the abbreviation's points go with a second cleaning
    const QString t = reduzBrancos(LimpaTexto(AbreviaNome(LimpaTexto(valor.trimmed()), largura))).trimmed();
    return direita(t.left(largura), largura);
}

QString Numero(const QString &valor, int largura, const QString &campo, const QString &quem)
{
    QString d;
    bool soAlgarismos = true;
    for (const QChar c : valor) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d += c;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/'))
            soAlgarismos = false;
    }
    if (!soAlgarismos || d.size() > largura)
        CampoInvalido(campo, quem, valor, QStringLiteral("somente algarismos, até %1").arg(largura));
    return d.rightJustified(largura, QLatin1Char('0'));
}

QString UF(const QString &valor, const QString &quem)
{
    const QString uf = ValidaUF(valor.trimmed());
    if (uf.isEmpty())
        CampoInvalido(QStringLiteral("UF"), quem, valor,
                      QStringLiteral("a sigla de uma das 27 unidades da federação"));
    return uf;
}

QString Digitos(const QString &valor)
{
    return ZerosNumeros(valor, 14).left(14);
}

QString Telefone(const QString &ddd, const QString &numero)
{
    return (ZerosNumeros(ddd, 3) + ZerosNumeros(numero, 9)).left(12).rightJustified(12, QLatin1Char(' '));
}

QString Email(const QString &valor)
{
    QString t = valor.trimmed();
    for (QChar &c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return direita(t.left(60), 60);
}

QString PIS(const QString &valor, const QString &quem)
{
    return Numero(valor, 11, QStringLiteral("PIS/PASEP"), quem);
}

QString Data(const QDate &data, const QString &campo, const QString &quem)
{
    if (!data.isValid())
        throw EKelvaran(QStringLiteral("%1 não informada para %2! Complete o cadastro antes de montar o arquivo.")
                            .arg(campo, quem));
    return data.toString(QStringLiteral("ddMMyyyy"));
}

QString Competencia(int ano, int mes)
{
    return ZerosEsquerda(ano, 4) + ZerosEsquerda(mes, 2);
}

QString Valor(double valor, const QString &item)
{
    ExigeFinito(valor, item);
    const double v = Arredonda(valor, 2);
    if (v < 0)
        throw EKelvaran(QStringLiteral("Valor negativo em %1 (%2): o arquivo não admite valores negativos!")
                            .arg(item, FloatTexto(v, 2)));
    const QString t = FloatTexto(std::fabs(v), 2).remove(QLatin1Char(','));
    if (t.size() > 15)
        throw EKelvaran(QStringLiteral("Valor de %1 excede o tamanho do campo do arquivo!").arg(item));
    return t.rightJustified(15, QLatin1Char('0'));
}

std::pair<QString, QString> CTPS(const QString &texto, const QString &quem)
{
    QString t = FormataCTPS(texto);
    if (t.isEmpty())
        t = texto;
    const QString numero = AjustaTamanho(PegaCampo(t, 1, QLatin1Char(';')), 7, QLatin1Char('0'), true);
    const QString serie = AjustaTamanho(PegaCampo(t, 2, QLatin1Char(';')), 5, QLatin1Char('0'), true);
    for (const QString &parte : {numero, serie})
        for (const QChar c : parte)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                CampoInvalido(QStringLiteral("CTPS"), quem, texto,
                              QStringLiteral("um número de até 7 algarismos e uma série de até 5"));
    return {numero, serie};
}

QString CodigoMovimentoRescisao(const QString &motivo)
{
    if (motivo == QLatin1String("Aposentadoria"))
        return QStringLiteral("U1");
    static const std::pair<const char *, const char *> codigos[] = {
        {"07", "J "}, {"02", "I4"}, {"03", "I1"}, {"01", "H "}, {"05", "I2"}, {"06", "I3"}, {"10", "S2"},
    };
    for (const auto &[prefixo, codigo] : codigos)
        if (motivo.startsWith(QLatin1String(prefixo)))
            return QLatin1String(codigo);
    return QString();
}

// ---- fields both files share ------------------------------------------------------

QString TipoInscricao(const QString &texto)
{
    const QString t = texto.trimmed().left(1);
    if (t != QLatin1String("1") && t != QLatin1String("2") && t != QLatin1String("3"))
        throw EKelvaran(QStringLiteral("Informe o tipo de inscrição do responsável!"));
    return t;
}

QString CamposResponsavel(const TResponsavelConectividade &r)
{
    const QString quem = QString::fromUtf8(QUEM_RESPONSAVEL);
    return TipoInscricao(r.TipoInscricao) + Digitos(r.NumeroInscricao) + Nome(r.RazaoSocial, 30) +
           Texto(r.NomeContato, 20) + Texto(r.Logradouro, 50) + Texto(r.Bairro, 20) +
           Numero(r.CEP, 8, QStringLiteral("CEP"), quem) + Texto(r.Cidade, 20) + UF(r.UF, quem) +
           Telefone(r.DDD, r.Telefone) + Email(r.Email);
}

QString CamposEmpregador(const TEmpregadorArquivo &e)
{
    const QString quem = e.Nome.trimmed();
    return Nome(e.Nome, 40) + Texto(e.Logradouro, 50) + Texto(e.Bairro, 20) +
           Numero(e.CEP, 8, QStringLiteral("CEP"), quem) + Texto(e.Cidade, 20) + UF(e.Estado, quem) +
           Telefone(e.DDD, e.Telefone);
}

QString CamposTrabalhador(const QString &cei, const QString &tomador, const TEmpregadoArquivo &e)
{
    return QStringLiteral("2") + Digitos(cei) + tomador + PIS(e.PIS, e.Nome.trimmed()) +
           dataEmpregado(e.DtAdmissao, "Data de admissão", e) + QStringLiteral("06") + Nome(e.Nome, 70);
}

// ---- SEFIP records ------------------------------------------------------------------

QString TLinha::Fecha()
{
    prvTexto += QLatin1Char('*');
    if (prvTexto.size() != TAMANHO_REGISTRO_SEFIP)
        throw EKelvaran(QStringLiteral("Registro %1 montado com %2 caracteres em vez de %3!")
                            .arg(prvTexto.left(2))
                            .arg(prvTexto.size())
                            .arg(TAMANHO_REGISTRO_SEFIP));
    return prvTexto;
}

QString MontaRegistro00(const TResponsavelConectividade &r, const TRecolhimento &rec)
{
    TLinha l;
    l << "00" << Brancos(51) << "1" << CamposResponsavel(r) << Competencia(rec.Ano, rec.Mes) << "115";
    l << (rec.FGTSAtraso ? "2" : "1") << " ";
    l << (rec.FGTSAtraso ? Data(rec.DtRecFGTS, QStringLiteral("Data do recolhimento do FGTS"), QStringLiteral("o arquivo"))
                         : Brancos(8));
    l << (rec.GPSAtraso ? "2" : "1");
    l << (rec.GPSAtraso ? Data(rec.DtRecGPS, QStringLiteral("Data do recolhimento da GPS"), QStringLiteral("o arquivo"))
                        : Brancos(8));
    l << Brancos(7) << "3" << Brancos(3) << ZerosNumeros(rec.CPFFornecedor, 11).left(11) << Brancos(18);
    return l.Fecha();
}

QString MontaRegistro10(const TEmpregadorArquivo &e, int ano, int mes)
{
    TLinha l;
    l << "10" << "2" << Digitos(e.CEI) << Zeros(36) << CamposEmpregador(e) << "N" << "9700500"
      << (ano * 100 + mes <= 200811 ? "N" : "P") << "00" << "0" << "1" << "868" << "0000" << "1600" << Brancos(5)
      << Zeros(15) << Zeros(15) << Zeros(15) << "0" << Zeros(14) << Brancos(16) << Zeros(45) << Brancos(4);
    return l.Fecha();
}

QString MontaRegistro14(const QString &cei, const TEmpregadoArquivo &e)
{
    const QString quem = e.Nome.trimmed();
    const auto [numero, serie] = CTPS(e.CTPS, quem);
    TLinha l;
    l << "14" << CamposTrabalhador(cei, Zeros(36), e) << numero << serie << Texto(e.Logradouro, 50)
      << Texto(e.Bairro, 20) << Numero(e.CEP, 8, QStringLiteral("CEP"), quem) << Texto(e.Cidade, 20)
      << UF(e.Estado, quem) << Brancos(103);
    return l.Fecha();
}

QString MontaRegistro30(const QString &cei, const TEmpregadoArquivo &e, double remuneracaoFGTS, double decimo,
                        double baseDecimoRescisao)
{
    const QString quem = e.Nome.trimmed();
    const auto [numero, serie] = CTPS(e.CTPS, quem);
    TLinha l;
    l << "30" << CamposTrabalhador(cei, Brancos(15), e) << Brancos(11) << numero << serie
      << dataEmpregado(e.DtFGTS, "Data de opção pelo FGTS", e)
      << dataEmpregado(e.DtNascimento, "Data de nascimento", e) << "05121"
      << Valor(remuneracaoFGTS, QStringLiteral("remuneração FGTS de ") + quem)
      << Valor(decimo, QStringLiteral("remuneração 13º salário de ") + quem) << Brancos(2) << Brancos(2)
      // the employee's deduction and the month's INSS base: not declared
      << Zeros(15) << Zeros(15)
      << Valor(baseDecimoRescisao, QStringLiteral("base do INSS do 13º salário da rescisão de ") + quem)
      // the base of the 13th salary's own GPS (competence 13): not declared
      << Zeros(15) << Brancos(98);
    return l.Fecha();
}

QString MontaRegistro32(const QString &cei, const TEmpregadoArquivo &e, const QString &codigo, const QDate &data)
{
    const QString co = direita(codigo.left(2), 2);
    const bool recolhe = co == QLatin1String("I1") || co == QLatin1String("I2") || co == QLatin1String("I3")
                         || co == QLatin1String("I4");
    TLinha l;
    l << "32" << CamposTrabalhador(cei, Brancos(15), e) << co << dataEmpregado(data, "Data da movimentação", e)
      << (recolhe ? "S" : " ") << Brancos(225);
    return l.Fecha();
}

QString MontaRegistro90()
{
    TLinha l;
    l << "90" << QString(51, QLatin1Char('9')) << Brancos(306);
    return l.Fecha();
}

// ---- writing ------------------------------------------------------------------------------

void GravaArquivoRegistros(const QString &arquivo, const QStringList &linhas)
{
    if (linhas.isEmpty())
        throw EKelvaran(QStringLiteral("Nenhum registro montado! Monte o arquivo antes de gravá-lo; o arquivo "
                                       "existente não foi alterado."));
    QByteArray dados;
    dados.reserve(linhas.size() * (TAMANHO_REGISTRO_SEFIP + 2));
    for (const QString &linha : linhas) {
        const QByteArray b = ParaAnsi(linha);
        if (b.size() != TAMANHO_REGISTRO_SEFIP || !b.endsWith('*'))
            throw EKelvaran(QStringLiteral("Registro inválido no arquivo montado: \"%1\". O arquivo não foi gravado.")
                                .arg(linha.left(40)));
        dados += b;
        dados += "\r\n";
    }
    // whole or not at all: a full disk leaves no short file under the name
    GravaArquivoInteiroOuFalha(arquivo, dados);
}

// ---- settings ---------------------------------------------------------------------------

namespace {

void somenteDono(const QString &arquivo)
{
    if (QFile::exists(arquivo))
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

struct TChave
{
    const char *nome;
    QString TResponsavelConectividade::*campo;
};
const TChave chaves[] = {
    {"TipoInscricao", &TResponsavelConectividade::TipoInscricao},
    {"NumeroInscricao", &TResponsavelConectividade::NumeroInscricao},
    {"RazaoSocial", &TResponsavelConectividade::RazaoSocial},
    {"NomeContato", &TResponsavelConectividade::NomeContato},
    {"DDD", &TResponsavelConectividade::DDD},
    {"Telefone", &TResponsavelConectividade::Telefone},
    {"Logradouro", &TResponsavelConectividade::Logradouro},
    {"Bairro", &TResponsavelConectividade::Bairro},
    {"Cidade", &TResponsavelConectividade::Cidade},
    {"UF", &TResponsavelConectividade::UF},
    {"CEP", &TResponsavelConectividade::CEP},
    {"Email", &TResponsavelConectividade::Email},
};

bool grava(const QString &arquivoIni, const std::function<void(TIniFile &)> &escreve)
{
    somenteDono(arquivoIni);
    TIniFile ini(arquivoIni);
    escreve(ini);
    const bool ok = ini.UpdateFile();
    somenteDono(arquivoIni);
    return ok;
}

} // namespace

TResponsavelConectividade LeResponsavel(const QString &arquivoIni)
{
    somenteDono(arquivoIni);
    const TIniFile ini(arquivoIni);
    TResponsavelConectividade r;
    for (const TChave &c : chaves)
        r.*c.campo = ini.ReadString(QLatin1String(SECAO_RESPONSAVEL), QLatin1String(c.nome), QString());
    return r;
}

bool GravaResponsavel(const QString &arquivoIni, const TResponsavelConectividade &r)
{
    return grava(arquivoIni, [&r](TIniFile &ini) {
        for (const TChave &c : chaves)
            ini.WriteString(QLatin1String(SECAO_RESPONSAVEL), QLatin1String(c.nome), r.*c.campo);
    });
}

QString LeCPFFornecedor(const QString &arquivoIni)
{
    somenteDono(arquivoIni);
    return TIniFile(arquivoIni)
        .ReadString(QLatin1String(SECAO_RESPONSAVEL), QLatin1String(CHAVE_CPF_FORNECEDOR), QString())
        .trimmed();
}

bool GravaCPFFornecedor(const QString &arquivoIni, const QString &cpf)
{
    return grava(arquivoIni, [&cpf](TIniFile &ini) {
        ini.WriteString(QLatin1String(SECAO_RESPONSAVEL), QLatin1String(CHAVE_CPF_FORNECEDOR), cpf.trimmed());
    });
}

bool CPFFornecedorValido(const QString &cpf)
{
    const QString t = cpf.trimmed();
    QString d;
    for (const QChar c : t) {
        if (c.isDigit() && c.unicode() < 128)
            d += c;
        else if (c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    }
    if (d.size() != 11 || d.count(d.at(0)) == 11)
        return false;
    return ValidaCPF(d);
}

QString ExigeCPFFornecedor(const QString &arquivoIni)
{
    const QString cpf = LeCPFFornecedor(arquivoIni);
    if (!CPFFornecedorValido(cpf))
        throw EKelvaran(QString::fromUtf8(MENSAGEM_CPF_FORNECEDOR));
    return ZerosNumeros(cpf, 11);
}

} // namespace sefip
