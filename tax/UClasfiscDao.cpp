#include "tax/UClasfiscDao.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "platform/rtl/Exception.h"

using UClasfisc::TClasfisc;
using UClasfisc::TColClasfisc;

namespace UClasfiscDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TClasfisc::StaticClass());
    return mapa;
}

constexpr int kCodigosPossiveis = 10000;

} // namespace

TClasfiscDao::TClasfiscDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CLASFISC"), QStringLiteral("TClasfiscDao"), Mapa(),
              {QStringLiteral("CODCLASFIS")})
{
    FTabela.SomenteData({QStringLiteral("VERSION")});
}

std::unique_ptr<TColClasfisc> TClasfiscDao::FRetornaColecao()
{
    return FTabela.Lista<TColClasfisc>(QStringLiteral("ORDER BY CODIGONCM"));
}

std::unique_ptr<TClasfisc> TClasfiscDao::FRetorna(const QString &pCodclasfis)
{
    return FTabela.PorChave<TClasfisc>({pCodclasfis});
}

std::unique_ptr<TClasfisc> TClasfiscDao::FRetorna(int pIdClasFiscJava)
{
    return FTabela.Registro<TClasfisc>(QStringLiteral("WHERE IDCLASFISCJAVA = :IDCLASFISCJAVA"),
                                       {{QStringLiteral("IDCLASFISCJAVA"), pIdClasFiscJava}});
}

bool TClasfiscDao::FInsere(const TClasfisc &pClasfisc)
{
    return FTabela.Insere(pClasfisc);
}

bool TClasfiscDao::FInsereColecao(const TColClasfisc &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TClasfisc &r) { return FInsere(r); });
}

bool TClasfiscDao::FUpdate(const TClasfisc &pClasfisc)
{
    return FTabela.Atualiza(pClasfisc);
}

bool TClasfiscDao::FUpdateColecao(const TColClasfisc &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TClasfisc &r) { return FUpdate(r); });
}

bool TClasfiscDao::FDeleta(const QString &pCodclasfis)
{
    return FTabela.Deleta({pCodclasfis});
}

QString TClasfiscDao::ProximoCodigo()
{
    const QString semCodigo =
        QStringLiteral("Não há código livre para a classificação fiscal: os códigos de 0000 a 9999 estão em uso.");
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT COUNT(*) AS QTD FROM CLASFISC WHERE CODCLASFIS SIMILAR TO '[0-9]{4}'"));
    q.Open();
    if (q.FieldByName("QTD").AsInteger() >= kCodigosPossiveis)
        throw Rtl::Exception(semCodigo);
    q.Close();
    // Consecutive draws go through every code once in 10,000 draws; more would only repeat them.
    for (int i = 0; i < kCodigosPossiveis; ++i) {
        const qint64 valor = Db::GenId(Db::CheckedConnection(FTabela.Conexao()), QStringLiteral("GEN_COD_CLASFISC"));
        const QString codigo = UClassFuncoes::TFuncoes::StrZero(QString::number(valor), 4);
        if (!buscaCodigoClasFisc(codigo))
            return codigo;
    }
    throw Rtl::Exception(semCodigo);
}

bool TClasfiscDao::buscaCodigoClasFisc(const QString &pCodigo)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT COUNT(*) AS QTD FROM CLASFISC WHERE CODCLASFIS = :CODCLASFIS"));
    q.ParamByName("CODCLASFIS").setAsString(UClassFuncoes::TFuncoes::StrZero(pCodigo, 4));
    q.Open();
    return q.FieldByName("QTD").AsInteger() > 0;
}

QString TClasfiscDao::RetornaCodigoPeloNCM(const QString &pNCM)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT CODCLASFIS FROM CLASFISC WHERE CODIGONCM = :CODIGONCM"));
    q.ParamByName("CODIGONCM").setAsString(pNCM);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("CODCLASFIS").AsString();
}

} // namespace UClasfiscDao
