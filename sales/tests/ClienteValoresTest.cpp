// A customer's credits and open or overdue receivables and cheques.
#include "sales/UClienteDao.h"
#include "sales/tests/VendasTeste.h"

using UClienteDao::TClienteDao;

namespace {

// Day numbers of the movement date and around it.
constexpr double kHoje = 46000;

class ClienteValoresTest : public VendasTeste::TVendasTeste {
protected:
    void SetUp() override
    {
        TVendasTeste::SetUp();
        // Tables of the receivables and service-order areas, made here while their own scripts are absent.
        CriaSeAusente("CREDITOS",
                      "CREATE TABLE CREDITOS (CODEMPRESA VARCHAR(2), DOCUMENTO VARCHAR(15), "
                      "CODCLIENTE VARCHAR(8), VALORMOVIMENTO DOUBLE PRECISION)");
        CriaSeAusente("PRETERC",
                      "CREATE TABLE PRETERC (CODEMPRESA VARCHAR(2), NUMCHEQUE VARCHAR(10), "
                      "CODCLIENTE VARCHAR(8), VLRCHEQUE DOUBLE PRECISION, DT_ENTRADA DATE, LANCADO VARCHAR(1))");
        CriaSeAusente("OS_PROPRIEDADE",
                      "CREATE TABLE OS_PROPRIEDADE (CODEMPRESA VARCHAR(2), DIASBLOQUEIOINADIMPLENCIA INTEGER)");
    }
    void CriaSeAusente(const char *tabela, const char *ddl)
    {
        if (Valor(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = '%1'")
                      .arg(QLatin1String(tabela))) == QLatin1String("0"))
            Exec(QString::fromLatin1(ddl));
    }
    void Receber(const char *emp, const char *doc, double valor, double pago, double vencimento, const char *sit = "1")
    {
        Exec(QStringLiteral("insert into DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, VALORPAGO, "
                            "DT_VENCIMENTO, SITUACAO) values ('%1', '000001', 'DP', '%2', %3, %4, "
                            "cast('1899-12-30' as date) + %5, '%6')")
                 .arg(QLatin1String(emp), QLatin1String(doc))
                 .arg(valor)
                 .arg(pago)
                 .arg(vencimento)
                 .arg(QLatin1String(sit)));
    }
    void Cheque(const char *emp, const char *num, double valor, double entrada, const char *lancado = "N")
    {
        Exec(QStringLiteral("insert into PRETERC (CODEMPRESA, NUMCHEQUE, CODCLIENTE, VLRCHEQUE, DT_ENTRADA, LANCADO) "
                            "values ('%1', '%2', '000001', %3, cast('1899-12-30' as date) + %4, '%5')")
                 .arg(QLatin1String(emp), QLatin1String(num))
                 .arg(valor)
                 .arg(entrada)
                 .arg(QLatin1String(lancado)));
    }
    struct Valores {
        double aberto = -1, atrasado = -1, chequeAberto = -1, chequeAtrasado = -1;
    };
    Valores Calcula(bool ordemServico)
    {
        Valores v;
        TClienteDao(&Conn()).RetornaValoresEmAberto(QStringLiteral("01"), QStringLiteral("000001"),
                                                    Rtl::TDateTime(kHoje + 0.5), v.aberto, v.atrasado, v.chequeAberto,
                                                    v.chequeAtrasado, ordemServico);
        return v;
    }
};

TEST_F(ClienteValoresTest, CreditRowOfTheCustomer)
{
    TClienteDao dao(&Conn());
    EXPECT_FALSE(dao.possuiCredito(QStringLiteral("000001")));
    Exec("insert into CREDITOS (CODEMPRESA, DOCUMENTO, CODCLIENTE, VALORMOVIMENTO) values ('01', '1', '000001', 0)");
    EXPECT_TRUE(dao.possuiCredito(QStringLiteral("000001")));
    EXPECT_FALSE(dao.possuiCredito(QStringLiteral("000002")));
}

TEST_F(ClienteValoresTest, NothingOpenGivesZeros)
{
    const Valores v = Calcula(false);
    EXPECT_EQ(v.aberto, 0.0);
    EXPECT_EQ(v.atrasado, 0.0);
    EXPECT_EQ(v.chequeAberto, 0.0);
    EXPECT_EQ(v.chequeAtrasado, 0.0);
}

TEST_F(ClienteValoresTest, ReceivablesAndChequesOpenAndOverdue)
{
    Exec("insert into PARAPDV (VERIFICAATRASOTODASFILIAIS, DIASSEGURANCABLOQCHEQUE) values ('N', 2)");
    Receber("01", "1", 100, 40, kHoje - 1);    // overdue: 60
    Receber("01", "2", 50, 0, kHoje);          // due today: open, not overdue
    Receber("01", "3", 70, 0, kHoje - 5, "2"); // situation not open
    Receber("02", "4", 30, 0, kHoje - 10);     // other company
    Cheque("01", "1", 20, kHoje - 3);          // past the safety days
    Cheque("01", "2", 15, kHoje - 1);          // within them
    Cheque("01", "3", 99, kHoje - 9, "S");     // already posted
    Cheque("02", "4", 11, kHoje - 9);          // other company

    Valores v = Calcula(false);
    EXPECT_DOUBLE_EQ(v.aberto, 110);
    EXPECT_DOUBLE_EQ(v.atrasado, 60);
    EXPECT_DOUBLE_EQ(v.chequeAberto, 35);
    EXPECT_DOUBLE_EQ(v.chequeAtrasado, 20);

    // Every company's receivables, the company's cheques only.
    Exec("update PARAPDV set VERIFICAATRASOTODASFILIAIS = 'S'");
    v = Calcula(false);
    EXPECT_DOUBLE_EQ(v.aberto, 140);
    EXPECT_DOUBLE_EQ(v.atrasado, 90);
    EXPECT_DOUBLE_EQ(v.chequeAberto, 35);

    // A service order of a company with tolerance: 3 days late is not yet overdue.
    Exec("insert into OS_PROPRIEDADE (CODEMPRESA, DIASBLOQUEIOINADIMPLENCIA) values ('01', 3)");
    v = Calcula(true);
    EXPECT_DOUBLE_EQ(v.aberto, 140);
    EXPECT_DOUBLE_EQ(v.atrasado, 30);
    EXPECT_DOUBLE_EQ(Calcula(false).atrasado, 90);
}

} // namespace
