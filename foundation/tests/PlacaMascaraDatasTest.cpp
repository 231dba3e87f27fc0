#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/helpers/classPlacaVeiculo.h"
#include "foundation/helpers/uDateUtil.h"
#include "foundation/helpers/uMascaraUtil.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include <gtest/gtest.h>
#include "tests/support/TestHelpers.h"
#include <functional>

using classPlacaVeiculo::TValidaPlacaVeiculo;
using TestSupport::MensagemDe;
using uDateUtil::TDateUtil;
using uMascaraUtil::TMascaraUtil;

namespace {

TEST(PlacaVeiculo, PadroesAntigoEMercosul)
{
    const QString sete = QStringLiteral("O padrão são 7 dígitos para Placa de Veículo.");
    const QString incompativel = QStringLiteral("Placa de veículo incompatível com o padrão da legislação.");
    const struct {
        const char *placa;
        bool aceita;
        QString mensagem;
    } casos[] = {
        {"ABC1234", true, {}},
        {"ABC1D23", true, {}},
        {" abc1d23 ", true, {}},
        {"", true, {}},
        {"   ", true, {}},
        {"ABC1D2E", false, incompativel},
        {"AB12345", false, incompativel},
        {"ABCDEFG", false, incompativel},
        {"ABC123", false, sete},
        {"ABC12345", false, sete},
    };
    TValidaPlacaVeiculo validador(QStringLiteral("LLL-NNNN"));
    for (const auto &c : casos) {
        Ui::TScriptedAnswerer respostas;
        EXPECT_EQ(validador.FValidaPlaca(QString::fromUtf8(c.placa)), c.aceita) << c.placa;
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(respostas.Count(), 0) << c.placa;
        } else {
            ASSERT_EQ(respostas.Count(), 1) << c.placa;
            EXPECT_EQ(respostas.LastText(), c.mensagem) << c.placa;
            EXPECT_EQ(respostas.Dialogs()[0].Type, Ui::TMsgDlgType::mtInformation);
        }
    }
    EXPECT_EQ(validador.RetornaPlacaModeloAntigo("ABC1234"), "ABC-1234");
    EXPECT_EQ(validador.RetornaPlacaModeloAntigo("ABC1234  "), "ABC-1234");
}

TEST(MascaraUtil, CepCpfCnpj)
{
    const struct {
        QString (*mascara)(const QString &);
        const char *entrada, *saida;
    } casos[] = {
        {TMascaraUtil::aplicaMascaraCEP, "123456789", "12345-678"},
        {TMascaraUtil::aplicaMascaraCEP, "12.345-678", "12345-678"},
        {TMascaraUtil::aplicaMascaraCEP, "1234567", "1234567"},
        {TMascaraUtil::aplicaMascaraCPF, " 123.456.789-09 ", "123.456.789-09"},
        {TMascaraUtil::aplicaMascaraCPF, "1234567890", "1234567890"},
        {TMascaraUtil::aplicaMascaraCNPJ, "11222333000181", "11.222.333/0001-81"},
        {TMascaraUtil::aplicaMascaraCNPJouCPF, "12345678909", "123.456.789-09"},
        {TMascaraUtil::aplicaMascaraCNPJouCPF, "11.222.333/0001-81", "11.222.333/0001-81"},
        {TMascaraUtil::aplicaMascaraCNPJouCPF, "112223330001", "112223330001"},
        {TMascaraUtil::retornaApenasNumeros, " (11) 9-87 ", "11987"},
        {TMascaraUtil::retornaApenasNumeros, "abc", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.mascara(QString::fromUtf8(c.entrada)).toStdString(), c.saida) << c.entrada;
}

TEST(MascaraUtil, TelefoneNasDuasClasses)
{
    const struct {
        const char *numero, *mascaraUtil, *funcoes;
    } casos[] = {
        {"12345678", "1234-5678", "1234-5678"},
        {"912345678", "91234-5678", "91234-5678"},
        {"1132345678", "(11)3234-5678", "(11)3234-5678"},
        {"(11) 98765-4321", "(11)98765-4321", "(11)98765-4321"},
        {"08001234567", "08001234567", "08001234567"},
        {"5511987654321", "(11)98765-4321", "55(11)98765-4321"},
        {"0212132345678", "(21)3234-5678", "021(21)3234-5678"},
        {"12345", "", "12345"}, // no telephone number: empty from the mask class, the digits from the other
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TMascaraUtil::aplicaMascaraTelefone(QString::fromUtf8(c.numero)).toStdString(), c.mascaraUtil)
            << c.numero;
        EXPECT_EQ(UClassFuncoes::TFuncoes::AplicaMascaraTelefone(QString::fromUtf8(c.numero)).toStdString(), c.funcoes)
            << c.numero;
    }
}

TEST(DateUtil, MontaDataComADataPadrao)
{
    const Rtl::TDateTime padrao = Rtl::EncodeDate(2024, 7, 10);
    const struct {
        const char *digitado, *esperado;
    } casos[] = {
        {"05/03", "05/03/2024"},     {"05/03/24", "05/03/2024"}, {"05/03/75", "05/03/1975"},
        {"05/03/60", "05/03/2060"},  {"05/03/61", "05/03/1961"}, {"5/3", "10/07/2024"},
        {"31/02/2024", ""},          {"", "10/07/2024"},         {"05/03/024", "05/03/2024"},
        {"05/03/999", "05/03/1999"}, {"29/02/2023", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TDateUtil::MontaData(QString::fromUtf8(c.digitado), padrao).toStdString(), c.esperado) << c.digitado;
    EXPECT_EQ(TDateUtil::MontaData("01/01/2000"), "01/01/2000");
}

TEST(DateUtil, DiferencasENomes)
{
    const auto t = [](int dia, int hora, int minuto) { return Rtl::EncodeDateTime(2024, 3, dia, hora, minuto, 0, 0); };
    EXPECT_EQ(TDateUtil::DiferencaEmMinutos(t(5, 10, 30), t(5, 10, 0)), 30);
    EXPECT_EQ(TDateUtil::DiferencaEmMinutos(t(5, 10, 0), t(5, 10, 30)), -30);
    EXPECT_EQ(TDateUtil::DiferencaEmMinutos(t(6, 0, 1), t(5, 23, 59)), 2);
    EXPECT_EQ(TDateUtil::RetornaDiferencaEmDias(t(5, 23, 0), t(6, 23, 0)), 1);
    EXPECT_EQ(TDateUtil::RetornaDiferencaEmDias(t(6, 23, 0), t(5, 23, 0)), 1);
    EXPECT_EQ(TDateUtil::RetornaDiferencaEmDias(t(5, 23, 0), t(6, 1, 0)), 0);
    EXPECT_EQ(TDateUtil::RetornaNomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(TDateUtil::RetornaNomeMes(13), QString());

    const Rtl::TDateTime lido = TDateUtil::StrToDateFormat("2024-03-05 10:30", u'-', u':', "yyyy-mm-dd", "hh:nn");
    EXPECT_EQ(Rtl::FormatDateTime("dd/mm/yyyy hh:nn", lido), "05/03/2024 10:30");
    EXPECT_EQ(Rtl::FormatDateTime("dd/mm/yyyy", TDateUtil::StrToDateFormat("05/03/2024", QChar(), QChar(), "", "")),
              "05/03/2024");
    EXPECT_THROW(TDateUtil::StrToDateFormat("2024-13-05", u'-', u':', "yyyy-mm-dd", ""), Rtl::EConvertError);
}

TEST(DateUtil, ValidacoesDeDataEHora)
{
    EXPECT_TRUE(TDateUtil::ValidaData("29/02/2024", "Data"));
    EXPECT_EQ(MensagemDe([] { TDateUtil::ValidaData("31/02/2024", "DATA inicial"); }), "Data inicial inválida.  ");
    EXPECT_EQ(MensagemDe([] { TDateUtil::ValidaData("  /  /    ", "data"); }), "Data não pode ficar em branco.");
    EXPECT_TRUE(TDateUtil::ValidaHora("", "Hora"));
    EXPECT_TRUE(TDateUtil::ValidaHora("23:59", "Hora"));
    EXPECT_EQ(MensagemDe([] { TDateUtil::ValidaHora("25:00", "hora de saída"); }), "Hora de saída inválida.  ");

    const struct {
        const char *ini, *fim, *ativa;
        bool igual;
        const char *erro;
    } periodos[] = {
        {"10/01/2026", "10/01/2026", "Ini", true, ""},
        {"10/01/2026", "10/01/2026", "Ini", false, "Data inicial deve ser menor que data final."},
        {"10/01/2026", "10/01/2026", "Fim", false, "Data final deve ser maior que data inicial."},
        {"10/01/2026", "10/01/2026", "Fim", true, ""},
        {"09/01/2026", "10/01/2026", "Ini", false, ""},
        {"09/01/2026", "10/01/2026", "Fim", true, ""},
        {"11/01/2026", "10/01/2026", "Ini", true, "Data inicial não pode ser maior que data final."},
        {"11/01/2026", "10/01/2026", "Fim", true, "Data final não pode ser menor que data inicial."},
        {"11/01/2026", "10/01/2026", "Outra", false, ""},
        {"32/01/2026", "10/01/2026", "Outra", false, "Data inicial inválida.  "},
    };
    for (const auto &p : periodos) {
        const QString erro = MensagemDe([&] {
            EXPECT_TRUE(TDateUtil::ValidaPeriodo(p.ini, p.fim, "Data inicial", "Data final", p.ativa, p.igual));
        });
        EXPECT_EQ(erro.toStdString(), *p.erro ? std::string(p.erro) : TestSupport::SemErro().toStdString())
            << p.ini << " " << p.fim << " " << p.ativa << " " << p.igual;
    }
    EXPECT_EQ(
        MensagemDe([] { TDateUtil::ValidaHorario("10:00", "10:00", "Hora inicial", "Hora final", "Fim", false); }),
        "Hora final deve ser maior que hora inicial.");
    EXPECT_TRUE(TDateUtil::ValidaHorario("09:00", "10:00", "Hora inicial", "Hora final", "Ini", false));
    EXPECT_TRUE(TDateUtil::ValidaHorario("10:00", "10:00", "Hora inicial", "Hora final", "Ini", true));
}

} // namespace
