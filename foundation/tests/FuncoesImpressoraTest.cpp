// Report printer set-up: which RELATORP row a report takes, what reaches the engine and the port, the
// defaults and the one-off settings of the printer-configuration window.
#include <gtest/gtest.h>
#include "foundation/session/USessao.h"
#include "foundation/funcoes/funcoes.h"
#include "foundation/print/printfast.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

using printfast::TPrintFast;

namespace {

class FuncoesImpressoraTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        TDatabaseTest::SetUp();
        USessao::TSessao::get().DefineSistema(QStringLiteral("FAT"));
        funcoes::EmpresaAtual = QStringLiteral("01");
        funcoes::ConfiguracaoImpressaoPendente() = {};
        Conn().ExecSQL(QStringLiteral("INSERT INTO PARACAD (CONFIGIMPRESSORAPORFILIAL) VALUES ('N')"));
        FRelatorP = std::make_unique<Db::TQuery>(&Conn());
        FRelatorP->SQL().setText(QStringLiteral("Select * From RelatorP Where Sistema = :Sistema "
                                                "And OpcaoMenu = :OpcaoMenu And ConfigLocal = :ConfigLocal"));
        for (auto [nome, tipo] :
             {std::pair{"SISTEMA", Db::TFieldType::ftInteger}, std::pair{"OPCAOMENU", Db::TFieldType::ftString},
              std::pair{"TAMANHOFORM", Db::TFieldType::ftInteger},
              std::pair{"LINHASCABECALHO", Db::TFieldType::ftInteger},
              std::pair{"LINHASRODAPE", Db::TFieldType::ftInteger}, std::pair{"PORTA", Db::TFieldType::ftString},
              std::pair{"COMPRESSAO", Db::TFieldType::ftString}, std::pair{"NEGRITO", Db::TFieldType::ftString},
              std::pair{"EXPANDIDO", Db::TFieldType::ftString}, std::pair{"XL_P", Db::TFieldType::ftString},
              std::pair{"IMPRESSORA", Db::TFieldType::ftString}})
            FPadroes.FieldDefs().Add(QLatin1String(nome), tipo, tipo == Db::TFieldType::ftString ? 255 : 0);
        FPadroes.CreateDataSet();
    }
    void TearDown() override
    {
        printfast::setEstiloWindows(false);
        funcoes::ConfiguracaoImpressaoPendente() = {};
        FRelatorP.reset();
        TDatabaseTest::TearDown();
    }

    QString Porta() const { return ProgramDir() + QStringLiteral("porta.prn"); }

    void Linha(const QString &opcao, const QString &local, int form, int cab, int rod, const QString &extra = QString(),
               const QString &valores = QString())
    {
        Conn().ExecSQL(
            QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, TAMANHOFORM, "
                           "LINHASCABECALHO, LINHASRODAPE, PORTA%1) VALUES ('FAT', %2, %3, %4, %5, %6, %7%8)")
                .arg(extra, Db::QuoteLiteral(opcao), Db::QuoteLiteral(local))
                .arg(form)
                .arg(cab)
                .arg(rod)
                .arg(Db::QuoteLiteral(Porta()), valores));
    }

    // Runs the set-up and ends the job at once (closing the preview a Windows-style job opens); answers the
    // result and what reached the port.
    bool Configura(TPrintFast &pf, const QString &opcao, QByteArray &porta, int numero = 0,
                   const QString &rotina = QString())
    {
        pf.SetNameFilePage(ProgramDir() + QStringLiteral("paginas.txt"));
        const bool ok = funcoes::ConfiguraImpressoraRelatorio(pf, opcao, *FRelatorP, FPadroes, numero, rotina);
        if (ok) {
            QTimer::singleShot(0, [] {
                if (QWidget *w = QApplication::activeModalWidget())
                    w->close();
            });
            pf.FimImpr();
        }
        QFile f(Porta());
        porta = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        QFile::remove(Porta());
        return ok;
    }

    static QByteArray Codigos(printfast::TPrinterName kind, std::initializer_list<printfast::TCodigoControle> ligados)
    {
        const auto c = printfast::CodigosDaImpressora(kind);
        QByteArray out;
        for (auto s : {printfast::DesligaCompr175, printfast::DesligaCompr20, printfast::DesligaElite12,
                       printfast::DesligaNegrito, printfast::DesligaExpandido, printfast::DesligaXLP})
            out += c[s].toLatin1();
        for (auto s : ligados)
            out += c[s].toLatin1();
        return out;
    }

    std::unique_ptr<Db::TQuery> FRelatorP;
    Db::TClientDataSet FPadroes;
};

} // namespace

TEST_F(FuncoesImpressoraTest, RowOfThisMachineSetsTheEngineAndItsCodes)
{
    // A long option is kept under its first 8 characters; NEGRITO "S" sends nothing, "V" does.
    Linha(QStringLiteral("FLIQINDE"), funcoes::NomeComputador(), 70, 3, 2,
          QStringLiteral(", COMPRESSAO, NEGRITO, EXPANDIDO, IMPRESSORA, TAMFONTEWIN, ZOOM, NOMEFONTE, ESTILOFONTE"),
          QStringLiteral(", 'pCompr20', 'S', 'V', 'pfRima', 9, 120, 'Arial', '[fsBold,fsItalic]'"));
    TPrintFast pf;
    QByteArray porta;
    ASSERT_TRUE(Configura(pf, QStringLiteral("FLIQINDEXADO"), porta));
    EXPECT_EQ(pf.QtLines(), 64); // 70 - 3 - 2, at most 64 on a text printer
    EXPECT_EQ(pf.LinesHeader(), 3);
    EXPECT_EQ(pf.LinesFooter(), 2);
    EXPECT_EQ(pf.PrinterName(), printfast::pfRima);
    EXPECT_EQ(pf.TamFonteWin(), 9);
    EXPECT_EQ(pf.Zoom(), 120);
    EXPECT_EQ(pf.NomeFonte(), QStringLiteral("Arial"));
    EXPECT_EQ(pf.EstiloFonte(), printfast::TFontStyle::fsBold | printfast::TFontStyle::fsItalic);
    EXPECT_FALSE(pf.Windows().PrintForWindows);
    EXPECT_FALSE(pf.UtilizarFastReport());
    EXPECT_EQ(pf.Sistema(), QStringLiteral("FAT"));
    EXPECT_EQ(pf.OpcaoMenu(), QStringLiteral("FLIQINDE"));
    EXPECT_EQ(pf.ConfigLocal(), funcoes::NomeComputador());
    EXPECT_EQ(porta, Codigos(printfast::pfRima, {printfast::LigaCompr20, printfast::LigaExpandido}));
}

TEST_F(FuncoesImpressoraTest, WindowsStyleKeepsAllLinesAndDefaultRowServesEveryMachine)
{
    Linha(QStringLiteral("FLIQIND"), QStringLiteral("*DEFAULT*"), 70, 3, 2, QStringLiteral(", ESTILOWINDOWS, PAISAGEM"),
          QStringLiteral(", 'V', 'S'"));
    TPrintFast pf;
    QByteArray porta;
    ASSERT_TRUE(Configura(pf, QStringLiteral("FLIQIND"), porta));
    EXPECT_EQ(pf.QtLines(), 65);
    EXPECT_TRUE(pf.Windows().PrintForWindows);
    EXPECT_TRUE(printfast::EstiloWindows());
    EXPECT_TRUE(pf.Paisagem());
    EXPECT_EQ(pf.ConfigLocal(), QStringLiteral("*DEFAULT*"));
}

TEST_F(FuncoesImpressoraTest, SettingsPerCompanyAndTheReportView)
{
    Conn().ExecSQL(QStringLiteral("UPDATE PARACAD SET CONFIGIMPRESSORAPORFILIAL = 'S'"));
    Conn().ExecSQL(QStringLiteral("INSERT INTO PARAFAT (USARPREVIEWFASTREPORT) VALUES ('S')"));
    Linha(QStringLiteral("01FLIQIND"), QStringLiteral("*DEFAULT*"), 40, 0, 0);
    EXPECT_EQ(funcoes::OpcaoMenuImpressora(&Conn(), QStringLiteral("FLIQIND")), QStringLiteral("01FLIQIND"));
    const struct {
        int numero;
        const char *rotina;
        bool visao;
    } casos[] = {{0, "", true}, {20001, "MARKUPANA", false}, {20000, "MARKUPANA", true}, {30000, "OUTRA", true}};
    for (const auto &c : casos) {
        TPrintFast pf;
        QByteArray porta;
        ASSERT_TRUE(Configura(pf, QStringLiteral("FLIQIND"), porta, c.numero, QString::fromLatin1(c.rotina)));
        EXPECT_EQ(pf.OpcaoMenu(), QStringLiteral("01FLIQIND"));
        EXPECT_EQ(pf.QtLines(), 40);
        EXPECT_EQ(pf.UtilizarFastReport(), c.visao) << c.numero << c.rotina;
    }
}

TEST_F(FuncoesImpressoraTest, WithoutARowTheDefaultsDatasetIsUsed)
{
    const int fat = static_cast<int>(USessao::TSistema::Faturamento);
    FPadroes.AppendRecord({fat + 1, QStringLiteral("FLIQIND"), 50, 1, 1, Porta(), QStringLiteral("pCompr175"),
                           QStringLiteral("V"), QString(), QString(), QStringLiteral("pfPadraoIBM")});
    FPadroes.AppendRecord({fat, QStringLiteral("FLIQIND"), 66, 2, 2, Porta(), QStringLiteral("pElite12"), QString(),
                           QString(), QStringLiteral("V"), QStringLiteral("pfBematech")});
    TPrintFast pf;
    QByteArray porta;
    ASSERT_TRUE(Configura(pf, QStringLiteral("FLIQIND"), porta));
    EXPECT_EQ(pf.QtLines(), 62);
    EXPECT_EQ(pf.PrinterName(), printfast::pfBematech);
    EXPECT_EQ(pf.ConfigLocal(), QStringLiteral("*DEFAULT*"));
    EXPECT_EQ(porta, Codigos(printfast::pfBematech, {printfast::LigaElite12, printfast::LigaXLP}));

    // Another option: the first row.
    TPrintFast outro;
    ASSERT_TRUE(Configura(outro, QStringLiteral("FOUTRA"), porta));
    EXPECT_EQ(outro.QtLines(), 48);
    EXPECT_EQ(outro.PrinterName(), printfast::pfPadraoIBM);
    EXPECT_EQ(porta, Codigos(printfast::pfPadraoIBM, {printfast::LigaCompr175, printfast::LigaNegrito}));
}

TEST_F(FuncoesImpressoraTest, PendingSettingsWinOnce)
{
    Linha(QStringLiteral("FLIQIND"), funcoes::NomeComputador(), 60, 0, 0);
    auto &p = funcoes::ConfiguracaoImpressaoPendente();
    p.TamanhoForm = QStringLiteral("30");
    p.LinhasCabecalho = QStringLiteral("2");
    p.LinhasRodape = QStringLiteral("1");
    p.Porta = Porta();
    p.Compressao = QStringLiteral("pCompr175");
    p.Negrito = QStringLiteral("True");
    p.Impressora = QStringLiteral("pfEmiliaPS");
    p.Paisagem = QStringLiteral("True");
    TPrintFast pf;
    QByteArray porta;
    ASSERT_TRUE(Configura(pf, QStringLiteral("FLIQIND"), porta));
    EXPECT_EQ(pf.QtLines(), 27);
    EXPECT_EQ(pf.PrinterName(), printfast::pfEmiliaPS);
    EXPECT_TRUE(pf.Paisagem());
    EXPECT_EQ(pf.ConfigLocal(), funcoes::NomeComputador());
    EXPECT_EQ(porta, Codigos(printfast::pfEmiliaPS, {printfast::LigaCompr175, printfast::LigaNegrito}));
    EXPECT_TRUE(p.TamanhoForm.isEmpty());
    EXPECT_TRUE(p.Impressora.isEmpty());
    EXPECT_EQ(p.Paisagem, QStringLiteral("True"));

    // The next report reads its row again.
    TPrintFast seguinte;
    ASSERT_TRUE(Configura(seguinte, QStringLiteral("FLIQIND"), porta));
    EXPECT_EQ(seguinte.QtLines(), 60);
}

TEST_F(FuncoesImpressoraTest, UnreachablePrinterAndQueryOutsideASetUp)
{
    Conn().ExecSQL(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, TAMANHOFORM, PORTA) "
                                  "VALUES ('FAT', 'FLIQIND', '*DEFAULT*', 60, '/nao/existe/porta.prn')"));
    Ui::TScriptedAnswerer respostas;
    TPrintFast pf;
    QByteArray porta;
    EXPECT_FALSE(Configura(pf, QStringLiteral("FLIQIND"), porta));
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Não conseguiu acessar a impressora!"));
    pf.ApagaArquivosTemp();

    try {
        funcoes::ParametroRelatorio(QStringLiteral("Sistema"));
        ADD_FAILURE() << "no error";
    } catch (const Rtl::Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("RelatorP pertence a um tipo não suportado."));
    }
}
