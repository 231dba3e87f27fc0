#include "parameters/UParaecomDAO.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParaecom.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParaecom::TColParaecom;
using UParaecom::TParaecom;

namespace UParaecomDAO {

namespace {

const TMapaColunas &Mapa()
{
    // The newer columns: an older database lacks them.
    static const TMapaColunas mapa = TMapaColunas(TParaecom::StaticClass())
                                         .Opcionais({"Usuario", "Quantidademinimaestoque", "Dimensaoum", "Dimensaodois",
                                                     "Vendeprodutosemestoquepromocao", "Tipointegracao", "Verificasku",
                                                     "Camposku", "Enviadows", "Codcarteira", "ContaCaixa"});
    return mapa;
}

const QString kClasse = QStringLiteral("TParaecomDAO");
const QString kCondicaoEmpresa = QStringLiteral("PARAECOM.CODEMPRESAECOM = :PCODEMPRESAECOM");

} // namespace

QString TParaecomDAO::FRetornaSelect()
{
    return QStringLiteral("SELECT *\rFROM\rPARAECOM");
}

QString TParaecomDAO::FRetornaSelectWhere()
{
    return FRetornaSelect() + QStringLiteral("\rWHERE ");
}

QString TParaecomDAO::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAECOM (") + Mapa().ListaCampos() +
        QStringLiteral(")\rVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParaecomDAO::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAECOM SET ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\rWHERE ") + kCondicaoEmpresa;
    return sql;
}

QString TParaecomDAO::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARAECOM\rWHERE ") + kCondicaoEmpresa;
}

std::unique_ptr<TParaecom> TParaecomDAO::LePrimeiro(const QString &pSql, const QString *pCodEmpresaEcom)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    if (pCodEmpresaEcom)
        q.ParamByName("PCODEMPRESAECOM").setAsString(*pCodEmpresaEcom);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParaecom>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TParaecom> TParaecomDAO::Retorna(const QString &pCodEmpresaEcom)
{
    return LePrimeiro(FRetornaSelectWhere() + kCondicaoEmpresa, &pCodEmpresaEcom);
}

std::unique_ptr<TParaecom> TParaecomDAO::Retorna()
{
    return LePrimeiro(FRetornaSelect(), nullptr);
}

std::unique_ptr<TColParaecom> TParaecomDAO::RetornaColecao(const QString &pCondicao)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelect() + UPadraoParametros::LinhaCondicao(pCondicao));
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColParaecom>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TParaecom>();
        Mapa().Le(q.DataSet(), *r);
        lista->Adiciona(std::move(r));
    }
    return lista;
}

bool TParaecomDAO::Grava(const QString &pSql, const QString &pAcao, const TParaecom *pParaecom,
                         const QString *pCodEmpresaEcom)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pParaecom)
        Mapa().Preenche(q.DataSet(), *pParaecom);
    if (pCodEmpresaEcom)
        q.ParamByName("PCODEMPRESAECOM").setAsString(*pCodEmpresaEcom);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

bool TParaecomDAO::Insere(const TParaecom &pParaecom)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pParaecom);
}

bool TParaecomDAO::Update(const TParaecom &pParaecom)
{
    const QString empresa = pParaecom.Codempresaecom();
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pParaecom, &empresa);
}

bool TParaecomDAO::Deleta(const QString &pCodEmpresaEcom)
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr, &pCodEmpresaEcom);
}

bool TParaecomDAO::InsereColecao(const TColParaecom &pParaecom)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParaecom)
        if (!r || !Insere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParaecomDAO::UpdateColecao(const TColParaecom &pParaecom)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParaecom)
        if (!r || !Update(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParaecomDAO
