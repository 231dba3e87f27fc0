#include "parameters/UPadraoParametros.h"
#include "parameters/UParaDivEmp.h"
#include <gtest/gtest.h>

using UPadraoParametros::ComCondicao;
using UPadraoParametros::TMapaColunas;

namespace {

TEST(PadraoParametros, FreeConditionsGoOnALineOfTheirOwn)
{
    const QString sel = QStringLiteral("SELECT * FROM PARABAN");
    struct {
        const char *Condicao, *Esperado;
    } const casos[] = {
        {"", "SELECT * FROM PARABAN"},
        {"   ", "SELECT * FROM PARABAN"},
        {"CODEMPRESA = '01'", "SELECT * FROM PARABAN\nWHERE CODEMPRESA = '01'"},
        {"where CODEMPRESA = '01'", "SELECT * FROM PARABAN\nwhere CODEMPRESA = '01'"},
        {" WHERE CODEMPRESA = '01'", "SELECT * FROM PARABAN\n WHERE CODEMPRESA = '01'"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ComCondicao(sel, QString::fromLatin1(c.Condicao)), QString::fromLatin1(c.Esperado)) << c.Condicao;
}

TEST(PadraoParametros, KeyColumnsLeaveTheUpdateForItsCondition)
{
    TMapaColunas m(UParaDivEmp::TParaDivEmp::StaticClass());
    m.Chaves({"Id_CodEmpresa", "Id_Descricao"}).Parametro("Id_Descricao", QStringLiteral("PDESCRICAO"));
    EXPECT_EQ(m.CondicaoChaves(), QStringLiteral("ID_CODEMPRESA = :ID_CODEMPRESA AND ID_DESCRICAO = :PDESCRICAO"));
    EXPECT_TRUE(m.ListaAtribuicoesSemChaves().startsWith(QStringLiteral("TIPO = :TIPO, ")));
    EXPECT_FALSE(m.ListaAtribuicoesSemChaves().contains(QLatin1String("ID_")));
    EXPECT_TRUE(m.ListaAtribuicoes().startsWith(QStringLiteral("ID_CODEMPRESA = :ID_CODEMPRESA, ")));
    EXPECT_THROW(m.Chaves({"Inexistente"}), Rtl::EPropertyError);
}

TEST(PadraoParametros, SecretValuesAreMaskedWhereverTheyAppear)
{
    TMapaColunas m(UParaDivEmp::TParaDivEmp::StaticClass());
    m.Segredos({"CampoString", "CampoChar"});
    UParaDivEmp::TParaDivEmp r;
    r.setCampoString(QStringLiteral(" tok3n "));
    r.setLegenda(QStringLiteral("visivel"));
    EXPECT_EQ(m.SemSegredos(QStringLiteral("valor \"tok3n\" e ' tok3n ' visivel"), r),
              QStringLiteral("valor \"****\" e '****' visivel"));
    // an empty secret masks nothing
    EXPECT_EQ(m.SemSegredos(QStringLiteral("sem nada"), r), QStringLiteral("sem nada"));
}

} // namespace
