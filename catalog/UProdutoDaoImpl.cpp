#include "catalog/UProdutoDaoImpl.h"
#include "catalog/UPrecofilialDaoImpl.h"
#include "catalog/UProdutodetalheDao.h"
#include "catalog/UPrecosespeciaisDao.h"
#include "catalog/UProdunidDao.h"
#include "platform/rtl/SysUtils.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/session/USessao.h"
#include "parameters/ParametrosBO.h"
#include "parameters/UOrdempesquisaproduto.h"
#include "parameters/UOrdempesquisaprodutoDaoImpl.h"
#include "parameters/UParacad.h"
#include "parameters/UParafat.h"
#include "parameters/UParafatDao.h"
#include "parameters/UParapesq.h"
#include "parameters/UParapesqDao.h"
#include "platform/db/Db.h"
#include "tax/UClasfiscDao.h"

using UProduto::TColProduto;
using UProduto::TProduto;

namespace UProdutoDaoImpl {

namespace {

const QString kCR = QStringLiteral("\r");

// The columns of a basic read, in the order the statements select them.
const char *const kBasico[] = {"CODPROD",    "ATIVO",         "REFERENCIA",      "REFFABRICANTE", "DESCRICAO",
                               "DESCRICAO2", "DESCRICAO3",    "CODGRUPO",        "CODSUBGRUPO",   "TIPOPROD",
                               "CODCLASFIS", "UNIDADEENT",    "UNIDADESAIDA",    "PRECO",         "CONTROLELOTE",
                               "GRADE",      "CONTROLESERIE", "ESCALARELEVANTE", "CODTIPOPRODUTO"};

QString ColunasBasicas(bool pComCodTipoProduto = true)
{
    QStringList l;
    for (const char *c : kBasico)
        if (pComCodTipoProduto || qstrcmp(c, "CODTIPOPRODUTO") != 0)
            l << QStringLiteral("PRODUTO.") + QLatin1String(c);
    return l.join(QStringLiteral(", "));
}

const QString kCompleto = QStringLiteral("PRODUTO.*, CAST('' AS VARCHAR(50)) AS CODGRADEPESQUISA");

// What the user typed is compared with columns of every width: the parameter is declared wide enough
// for any of them, so a long barcode never fails as a truncated code; longer texts match nothing anyway.
constexpr int kLarguraTexto = 255;
const QString kTexto = QStringLiteral("CAST(:TEXTO AS VARCHAR(255))");
const QString kTexto2 = QStringLiteral("CAST(:TEXTO2 AS VARCHAR(255))");

void VinculaTexto(Db::TQuery &pQry, const char *pNome, const QString &pTexto)
{
    pQry.ParamByName(pNome).setAsString(pTexto.left(kLarguraTexto));
}

QString ZeroFill(const QString &pTexto)
{
    return UClassFuncoes::TFuncoes::StrZero(pTexto.trimmed(), 6);
}

} // namespace

struct TProdutoDaoImpl::TParametrosBusca {
    QString PrefixoEmpresa; // empty: no company filter
    QString CodEmpresaFilial;
    bool ControleGrade = false;
    bool PrecoPorFilial = false;
    std::shared_ptr<UParapesq::TParapesq> Pesquisa;
};

TProdutoDaoImpl::TProdutoDaoImpl(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PRODUTO"), TProduto::StaticClass())
{
}

TProdutoDaoImpl::TParametrosBusca TProdutoDaoImpl::Parametros() const
{
    TParametrosBusca p;
    auto &sessao = USessao::TSessao::get();
    const auto paracad = ParametrosBO::TParametrosBO::get(Conexao()).ParaCad();
    const QString modo = paracad ? paracad->Codempresaprod() : QString();
    if (modo == QLatin1String("S"))
        p.PrefixoEmpresa = sessao.Filial().Codempresa();
    else if (modo == QLatin1String("E"))
        p.PrefixoEmpresa = sessao.Filial().Codempresa().mid(1, 1);
    if (const auto parafat = UParafatDao::TParafatDao(Conexao()).FRetorna()) {
        p.ControleGrade = parafat->Controlegrade() == QLatin1String("S");
        p.PrecoPorFilial = parafat->Precoporfilial() == QLatin1String("S");
    }
    if (p.PrecoPorFilial)
        p.CodEmpresaFilial = sessao.Filial().Codempresa();
    p.Pesquisa = UParapesqDao::TParapesqDao(Conexao()).FRetorna();
    return p;
}

QString TProdutoDaoImpl::FiltroEmpresa(const TParametrosBusca &pPar)
{
    return pPar.PrefixoEmpresa.isEmpty() ? QString() : QStringLiteral("\n   AND PRODUTO.CODPROD LIKE :PREFIXOEMPRESA");
}

void TProdutoDaoImpl::VinculaFiltro(Db::TQuery &pQry, const TParametrosBusca &pPar)
{
    if (!pPar.PrefixoEmpresa.isEmpty())
        pQry.ParamByName("PREFIXOEMPRESA").setAsString(pPar.PrefixoEmpresa + QLatin1Char('%'));
}

std::unique_ptr<TProduto> TProdutoDaoImpl::Preenche(const Db::TQuery &pQry)
{
    const auto lido = std::dynamic_pointer_cast<TProduto>(PreencheObjeto(pQry));
    auto r = std::make_unique<TProduto>(*lido);
    if (const auto f = pQry.FindField("CODGRADEPESQUISA"))
        r->setCodGradePesquisa(f->AsString().trimmed());
    r->AplicaTipoEstoque();
    return r;
}

std::unique_ptr<TProduto> TProdutoDaoImpl::PrimeiraLinha(Db::TQuery &pQry)
{
    pQry.Open();
    if (pQry.IsEmpty())
        return nullptr;
    return Preenche(pQry);
}

std::unique_ptr<TProduto> TProdutoDaoImpl::PorCodigo(const TParametrosBusca &pPar, const QString &pTexto,
                                                     TConjunto pConjunto)
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT ") + (pConjunto == TConjunto::Basico ? ColunasBasicas() : kCompleto) +
                    QStringLiteral("\n  FROM PRODUTO\n WHERE PRODUTO.CODPROD = ") + kTexto + FiltroEmpresa(pPar));
    VinculaTexto(q, "TEXTO", pTexto);
    VinculaFiltro(q, pPar);
    return PrimeiraLinha(q);
}

std::unique_ptr<TProduto> TProdutoDaoImpl::PorChave(const TParametrosBusca &pPar, const QString &pColuna,
                                                    const QString &pTexto, TConjunto pConjunto)
{
    // The column comes from the search configuration: only a column of PRODUTO goes into the statement.
    const Rtl::TPropInfo *prop = TProduto::StaticClass().FindProperty(pColuna);
    if (!prop || !Db::IsIdentifier(pColuna))
        return nullptr;
    const QString coluna = QStringLiteral("PRODUTO.") + QString::fromLatin1(prop->Name).toUpper();
    Db::TQuery q(Conexao());
    const bool comGrade = pConjunto == TConjunto::Basico || pPar.ControleGrade;
    QString sql = QStringLiteral("SELECT ") + (pConjunto == TConjunto::Basico ? ColunasBasicas() : kCompleto) +
        QStringLiteral("\n  FROM PRODUTO");
    if (comGrade)
        sql += QStringLiteral("\n  LEFT JOIN PRODGRADE ON PRODGRADE.CODPROD = PRODUTO.CODPROD"
                              "\n WHERE (PRODGRADE.CODBARRA = ") +
            kTexto + QStringLiteral(" OR ") + coluna + QStringLiteral(" = ") + kTexto2 + QLatin1Char(')');
    else
        sql += QStringLiteral("\n WHERE ") + coluna + QStringLiteral(" = ") + kTexto;
    q.SQL().setText(sql + FiltroEmpresa(pPar));
    VinculaTexto(q, "TEXTO", pTexto);
    if (comGrade)
        VinculaTexto(q, "TEXTO2", pTexto);
    VinculaFiltro(q, pPar);
    return PrimeiraLinha(q);
}

std::unique_ptr<TProduto> TProdutoDaoImpl::PorCodBarraGrade(const QString &pTexto)
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral(
        "SELECT PRODUTO.*, PRODGRADE.CODGRADE AS CODGRADEPESQUISA\n"
        "  FROM PRODUTO\n"
        "  JOIN PRODGRADE ON PRODGRADE.CODPROD = PRODUTO.CODPROD\n"
        " WHERE UPPER(PRODGRADE.CODBARRA) = CAST(:TEXTO AS VARCHAR(255))\n"
        "    OR CAST(UPPER(PRODUTO.CODPROD || PRODGRADE.CODGRADE) AS VARCHAR(50)) = CAST(:TEXTO2 AS VARCHAR(255))"));
    VinculaTexto(q, "TEXTO", pTexto);
    VinculaTexto(q, "TEXTO2", pTexto);
    return PrimeiraLinha(q);
}

std::unique_ptr<TProduto> TProdutoDaoImpl::PorCodBarraUnidade(const TParametrosBusca &pPar, const QString &pTexto)
{
    Db::TQuery q(Conexao());
    QString sql = QStringLiteral("SELECT ") + kCompleto +
        QStringLiteral("\n  FROM PRODUTO\n  LEFT JOIN PRODUNID ON PRODUNID.CODPROD = PRODUTO.CODPROD"
                       "\n WHERE PRODUNID.CODBARRA = ") +
        kTexto;
    if (pPar.PrecoPorFilial)
        sql += QStringLiteral("\n   AND PRODUNID.CODEMPRESA = :CODEMPRESA");
    q.SQL().setText(sql);
    VinculaTexto(q, "TEXTO", pTexto);
    if (pPar.PrecoPorFilial)
        q.ParamByName("CODEMPRESA").setAsString(pPar.CodEmpresaFilial);
    return PrimeiraLinha(q);
}

void TProdutoDaoImpl::PadraoConversao(TProduto &pProduto)
{
    if (pProduto.Fatorconversao() == 0)
        pProduto.setFatorconversao(1);
    if (pProduto.Multdivide().isEmpty())
        pProduto.setMultdivide(QStringLiteral("M"));
}

void TProdutoDaoImpl::AnexaPrecoFilial(TProduto &pProduto, const QString &pCodEmpresaPrecoFilial)
{
    if (pCodEmpresaPrecoFilial.isEmpty())
        return;
    UPrecofilialDaoImpl::TPrecofilialDaoImpl dao(Conexao());
    pProduto.setPrecoFilial(
        std::shared_ptr<UPrecofilial::TPrecofilial>(dao.FRetorna(pCodEmpresaPrecoFilial, pProduto.Codprod())));
}

void TProdutoDaoImpl::AnexaClasfisc(TProduto &pProduto)
{
    if (pProduto.Codclasfis().isEmpty())
        return;
    UClasfiscDao::TClasfiscDao dao(Conexao());
    pProduto.setClasfisc(std::shared_ptr<UClasfisc::TClasfisc>(dao.FRetorna(pProduto.Codclasfis())));
}

void TProdutoDaoImpl::AnexaDetalhe(TProduto &pProduto, bool pProdDetalhe)
{
    if (!pProdDetalhe)
        return;
    UProdutodetalheDao::TProdutodetalheDao dao(Conexao());
    pProduto.setProdutoDetalhe(std::shared_ptr<UProdutodetalhe::TProdutodetalhe>(dao.FRetorna(pProduto.Codprod())));
}

void TProdutoDaoImpl::AnexaPrecosEspeciais(TProduto &pProduto)
{
    const QString data =
        Db::QuoteLiteral(Rtl::FormatDateTime(QStringLiteral("dd.mm.yyyy"), USessao::TSessao::get().DataMov()));
    UPrecosespeciaisDao::TPrecosespeciaisDao dao(Conexao());
    pProduto.setColPrecoEspecial(std::shared_ptr<UPrecosespeciais::TColPrecosespeciais>(
        dao.RetornaColecao(QStringLiteral(" Where Codprod      = ") + Db::QuoteLiteral(pProduto.Codprod()) +
                           QStringLiteral("\r   And Datainicial <= ") + data +
                           QStringLiteral("\r   And Datafinal   >= ") + data + QStringLiteral("\r"))));
}

void TProdutoDaoImpl::AnexaUnidades(TProduto &pProduto, const TParametrosBusca &pPar,
                                    const QString &pCodEmpresaPrecoFilial)
{
    // Without prices per branch the units kept under the blank company are the product's own.
    const QString empresa = pPar.PrecoPorFilial ? pCodEmpresaPrecoFilial : QString();
    UProdunidDao::TProdunidDao dao(Conexao());
    pProduto.setColProdutoUnidade(std::shared_ptr<UUnidades::TColProdunid>(
        dao.FRetornaColecao(QStringLiteral(" CodProd = ") + Db::QuoteLiteral(pProduto.Codprod()) +
                            QStringLiteral(" And CodEmpresa = ") + Db::QuoteLiteral(empresa))));
}

namespace {

// A basic read keeps the basic columns of what a wider statement returned.
std::unique_ptr<TProduto> SoBasico(const TProduto &pLido)
{
    auto r = std::make_unique<TProduto>();
    for (const char *c : kBasico)
        Rtl::SetPropValue(*r, QString::fromLatin1(c), Rtl::GetPropValue(pLido, QString::fromLatin1(c)));
    r->setCodGradePesquisa(pLido.CodGradePesquisa());
    r->AplicaTipoEstoque();
    return r;
}

} // namespace

std::unique_ptr<TProduto> TProdutoDaoImpl::FRetorna(const QString &pCodprod, const QString &pCodEmpresaPrecoFilial,
                                                    bool pProdDetalhe, bool pForcaBuscaCod, bool pRetornaProdutoBasico,
                                                    bool pForcaBuscaCodBarra, bool pRetornaProdAvulsoInexistente)
{
    const TParametrosBusca par = Parametros();
    const TConjunto conjunto = pRetornaProdutoBasico ? TConjunto::Basico : TConjunto::Completo;
    // A code key is not tried for texts longer than a code, nor when the caller asks for barcodes.
    const bool tentaCodigo = !pForcaBuscaCodBarra && pCodprod.trimmed().size() <= 6;

    std::unique_ptr<TProduto> achado;
    std::unique_ptr<UOrdempesquisaproduto::TColOrdempesquisaproduto> ordem;
    if (!pForcaBuscaCod && USessao::TSessao::get().VerificaFilialLogada())
        ordem = UOrdempesquisaprodutoDaoImpl::TOrdempesquisaprodutoDaoImpl(Conexao()).FRetornaColecao(
            USessao::TSessao::get().Filial().Codempresa());
    if (ordem && ordem->Count() > 0) {
        for (const auto &entrada : *ordem) {
            const QString k = entrada->Campopesquisa();
            if (k == QLatin1String("CodProd")) {
                if (tentaCodigo)
                    achado = PorChave(par, k, ZeroFill(pCodprod), conjunto);
            } else {
                achado = PorChave(par, k, pCodprod, conjunto);
            }
            if (achado)
                break;
        }
    } else {
        achado = PorCodigo(par, pForcaBuscaCod ? ZeroFill(pCodprod) : pCodprod, conjunto);
    }

    if (!achado && par.Pesquisa) {
        for (const QString &chave : {par.Pesquisa->Chave1(), par.Pesquisa->Chave2(), par.Pesquisa->Chave3()}) {
            if (chave == QStringLiteral("Código Produto")) {
                if (tentaCodigo)
                    achado = PorChave(par, QStringLiteral("CODPROD"), ZeroFill(pCodprod), conjunto);
            } else if (chave == QStringLiteral("Referência")) {
                achado = PorChave(par, QStringLiteral("REFERENCIA"), pCodprod, conjunto);
            } else if (chave == QStringLiteral("Referência Fabricante")) {
                achado = PorChave(par, QStringLiteral("REFFABRICANTE"), pCodprod, conjunto);
            }
            if (achado)
                break;
        }
    }
    if (!achado) {
        achado = PorCodBarraGrade(pCodprod);
        if (!achado)
            achado = PorCodBarraUnidade(par, pCodprod);
        if (achado && conjunto == TConjunto::Basico)
            achado = SoBasico(*achado);
    }

    if (!achado) {
        if (pRetornaProdAvulsoInexistente)
            return nullptr;
        const bool mercadoria = pCodprod.startsWith(QLatin1Char('P'));
        if (!mercadoria && !pCodprod.startsWith(QLatin1Char('S')))
            return nullptr;
        // A loose product: made in memory, never stored.
        auto avulso = std::make_unique<TProduto>();
        avulso->setCodprod(pCodprod);
        avulso->setAtivo(QStringLiteral("S"));
        avulso->setUnidadeent(QStringLiteral("UN"));
        avulso->setUnidadesaida(QStringLiteral("UN"));
        avulso->setTipoprod(mercadoria ? QStringLiteral("R") : QStringLiteral("S"));
        avulso->setCodtipoproduto(mercadoria ? QStringLiteral("00") : QStringLiteral("09"));
        return avulso;
    }

    if (conjunto == TConjunto::Completo) {
        PadraoConversao(*achado);
        AnexaPrecoFilial(*achado, pCodEmpresaPrecoFilial);
        AnexaDetalhe(*achado, pProdDetalhe);
        AnexaUnidades(*achado, par, pCodEmpresaPrecoFilial);
        AnexaPrecosEspeciais(*achado);
        AnexaClasfisc(*achado);
    }
    return achado;
}

std::unique_ptr<TProduto> TProdutoDaoImpl::retornaProdutoPorCodigo(const QString &pCodprod,
                                                                   const QString &pCodEmpresaPrecoFilial,
                                                                   bool pProdDetalhe, bool pRetornaProdutoBasico)
{
    const TParametrosBusca par = Parametros();
    auto r = PorCodigo(par, pCodprod, pRetornaProdutoBasico ? TConjunto::Basico : TConjunto::Completo);
    if (r && !pRetornaProdutoBasico) {
        PadraoConversao(*r);
        AnexaPrecoFilial(*r, pCodEmpresaPrecoFilial);
        AnexaDetalhe(*r, pProdDetalhe);
        AnexaUnidades(*r, par, pCodEmpresaPrecoFilial);
    }
    return r;
}

std::unique_ptr<TColProduto> TProdutoDaoImpl::FRetornaColecao(const QString &pCondicao,
                                                              const QString &pCodEmpresaPrecoFilial, bool pProdDetalhe,
                                                              bool pRetornaProdutoBasico)
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT ") +
                    (pRetornaProdutoBasico ? ColunasBasicas(false) : QStringLiteral("PRODUTO.*")) +
                    QStringLiteral("\n  FROM PRODUTO") +
                    (pCondicao.isEmpty() ? QString() : QStringLiteral("\n where ") + pCondicao));
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColProduto>();
    for (; !q.Eof(); q.Next()) {
        std::shared_ptr<TProduto> r = Preenche(q);
        if (!pRetornaProdutoBasico) {
            AnexaPrecoFilial(*r, pCodEmpresaPrecoFilial);
            AnexaDetalhe(*r, pProdDetalhe);
            AnexaPrecosEspeciais(*r);
        }
        lista->PAdiciona(std::move(r));
    }
    return lista;
}

QString TProdutoDaoImpl::Coluna(const QString &pCodProd, const QString &pColuna)
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT ") + pColuna + QStringLiteral(" FROM PRODUTO WHERE CODPROD = :CODPROD"));
    q.ParamByName("CODPROD").setAsString(pCodProd);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

QString TProdutoDaoImpl::RetornaDescricaoProduto(const QString &pCodProd)
{
    try {
        return Coluna(pCodProd, QStringLiteral("DESCRICAO"));
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(e.Message() + kCR + e.ClassName());
    }
}

QString TProdutoDaoImpl::retornaUnidadeSaidaPadrao(const QString &pCodProd)
{
    return Coluna(pCodProd, QStringLiteral("UNIDADESAIDA"));
}

UProduto::TipoEstoque TProdutoDaoImpl::RetornaTipoEstoque(const QString &pCodProd)
{
    try {
        Db::TQuery q(Conexao());
        q.SQL().setText(
            QStringLiteral("SELECT CONTROLESERIE, CONTROLELOTE, GRADE FROM PRODUTO WHERE CODPROD = :CODPROD"));
        q.ParamByName("CODPROD").setAsString(pCodProd);
        q.Open();
        if (q.IsEmpty())
            return UProduto::tpGradePadrao;
        return UProduto::RetornaTipoEstoque(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsInteger());
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Ocorreu um erro ao buscar tipo do estoque: Motivo: ") +
                             Rtl::ExceptionMessage(e));
    }
}

bool TProdutoDaoImpl::ProdutoControlaLote(const QString &pCodProd)
{
    return Coluna(pCodProd, QStringLiteral("CONTROLELOTE")) == QLatin1String("S");
}

bool TProdutoDaoImpl::ProdutoControlaGrade(const QString &pCodProd)
{
    const QString g = Coluna(pCodProd, QStringLiteral("GRADE"));
    return g == QLatin1String("1") || g == QLatin1String("3");
}

bool TProdutoDaoImpl::RetornaProdutoInativoOuBloqueado(const QString &pCodProd)
{
    try {
        Db::TQuery q(Conexao());
        q.SQL().setText(QStringLiteral("SELECT ATIVO, PRODBLOQUEADO FROM PRODUTO WHERE CODPROD = :CODPROD"));
        q.ParamByName("CODPROD").setAsString(pCodProd);
        q.Open();
        if (q.IsEmpty())
            return false;
        return q.Fields(0).AsString() == QLatin1String("N") || q.Fields(1).AsString() == QLatin1String("S");
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(e.Message() + kCR + e.ClassName());
    }
}

std::unique_ptr<TProduto> TProdutoDaoImpl::RetornaProdutoECF(const QString &pCodProd, const QString &pTipoBusca)
{
    const QString coluna = pTipoBusca == QLatin1String("R") ? QStringLiteral("REFERENCIA")
        : pTipoBusca == QLatin1String("F")                  ? QStringLiteral("REFFABRICANTE")
                                                            : QStringLiteral("CODPROD");
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT CODPROD, TIPOPROD FROM PRODUTO WHERE ") + coluna + QStringLiteral(" = ") +
                    kTexto);
    VinculaTexto(q, "TEXTO", pCodProd);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TProduto>();
    r->setCodprod(q.Fields(0).AsString());
    r->setTipoprod(q.Fields(1).AsString());
    return r;
}

int TProdutoDaoImpl::ProdutoTemMultiplasUnidades(const QString &pCodProd)
{
    if (pCodProd.trimmed().isEmpty())
        return 0;
    try {
        Db::TQuery q(Conexao());
        q.SQL().setText(QStringLiteral("SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = ") + kTexto);
        VinculaTexto(q, "TEXTO", pCodProd);
        q.Open();
        return q.Fields(0).AsInteger();
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(QStringLiteral("Houve um problema ao verificar se o produto tem múltiplas unidades.") +
                             kCR + e.Message() + kCR + e.ClassName());
    }
}

bool TProdutoDaoImpl::VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(const QString &pCodProd, const QString &pFilhoOuPai)
{
    try {
        const QString tipo = pFilhoOuPai.trimmed();
        Db::TQuery q(Conexao());
        if (tipo == QLatin1String("Filho"))
            q.SQL().setText(QStringLiteral("SELECT FIRST 1 1 FROM PRODUTO WHERE CODPRODBAIXA = ") + kTexto);
        else if (tipo == QLatin1String("Pai"))
            q.SQL().setText(QStringLiteral("SELECT FIRST 1 1 FROM PRODUTO WHERE CODPROD = ") + kTexto +
                            QStringLiteral(" AND COALESCE(TRIM(CODPRODBAIXA), '') <> ''"));
        else
            throw Rtl::Exception(
                QStringLiteral("Verificação \"%1\" desconhecida: use \"Filho\" ou \"Pai\".").arg(pFilhoOuPai));
        VinculaTexto(q, "TEXTO", pCodProd);
        q.Open();
        return !q.IsEmpty();
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(e.Message() + kCR + e.ClassName());
    }
}

QString TProdutoDaoImpl::RetornaCodProdSelfColor(const QString &pCodSelfColor)
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT FIRST 1 CODPROD FROM PRODUTO WHERE CODSELFCOLOR = ") + kTexto);
    VinculaTexto(q, "TEXTO", pCodSelfColor);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

QString TProdutoDaoImpl::RetornaCodProdShotColor(const QString &pCodShotColor)
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT FIRST 1 CODPROD FROM PRODUTO WHERE CODSHOTCOLOR = ") + kTexto);
    VinculaTexto(q, "TEXTO", pCodShotColor);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

double TProdutoDaoImpl::RetornaPrecoProduto(const QString &pCodProd, const QString &pPreco)
{
    if (pCodProd.trimmed().isEmpty() || pPreco.trimmed().isEmpty())
        return 0;
    const QString prefixo = QStringLiteral("Falha consultar preço da multipla unidade do produto.");
    const QString coluna = pPreco.trimmed().toUpper();
    // The name picks a column: only the four price columns are accepted.
    static const QStringList precos{QStringLiteral("PRECO"), QStringLiteral("PRECO2"), QStringLiteral("PRECO3"),
                                    QStringLiteral("PRECO4")};
    if (!precos.contains(coluna))
        throw Rtl::Exception(prefixo + QStringLiteral("Preço \"%1\" inválido.").arg(pPreco));
    try {
        Db::TQuery q(Conexao());
        q.SQL().setText(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM PRODUTO WHERE CODPROD = ") + kTexto);
        VinculaTexto(q, "TEXTO", pCodProd);
        q.Open();
        return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    } catch (const std::exception &e) {
        throw Rtl::Exception(prefixo + Rtl::ExceptionMessage(e));
    }
}

int TProdutoDaoImpl::RetornaMaxCodProd()
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT MAX(CODPROD) FROM PRODUTO\n"
                                   " WHERE CODPROD NOT STARTING WITH 'P' AND CODPROD NOT STARTING WITH 'S'"));
    q.Open();
    if (q.Fields(0).IsNull())
        return 0;
    return Rtl::StrToInt(q.Fields(0).AsString());
}

QString TProdutoDaoImpl::RetornaProxCodProdLivre()
{
    try {
        // Only all-digit codes have a numeric value; the CASE keeps the others out of the conversion.
        Db::TQuery q(Conexao());
        q.SQL().setText(QStringLiteral(
            "SELECT FIRST 1 N.VALOR + 1\n"
            "  FROM (SELECT CODPROD, CAST(CASE WHEN CODPROD SIMILAR TO '[0-9]+' THEN CODPROD END AS INTEGER) AS VALOR\n"
            "          FROM PRODUTO) N\n"
            " WHERE N.VALOR IS NOT NULL\n"
            "   AND NOT EXISTS (SELECT 1 FROM PRODUTO P\n"
            "                    WHERE CAST(CASE WHEN P.CODPROD SIMILAR TO '[0-9]+' THEN P.CODPROD END AS INTEGER)\n"
            "                          = N.VALOR + 1)\n"
            " ORDER BY N.CODPROD"));
        q.Open();
        if (q.IsEmpty())
            return QStringLiteral("000001");
        return UClassFuncoes::TFuncoes::StrZero(q.Fields(0).AsString().trimmed(), 6);
    } catch (const std::exception &e) {
        throw Rtl::Exception(
            QStringLiteral("Ocorreu um erro ao tentar buscar o próximo código de produto disponível. Motivo: ") +
            Rtl::ExceptionMessage(e));
    }
}

bool TProdutoDaoImpl::MarcaEstaSendoUsada(int pIdMarca)
{
    if (pIdMarca == 0)
        return false;
    try {
        Db::TQuery q(Conexao());
        q.SQL().setText(QStringLiteral("SELECT FIRST 1 1 FROM PRODUTO WHERE ID_MARCA = :ID_MARCA"));
        q.ParamByName("ID_MARCA").setAsInteger(pIdMarca);
        q.Open();
        return !q.IsEmpty();
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(
            QStringLiteral("Houve um erro ao verificar se a marca está sendo usada em algum produto.") + kCR +
            e.Message() + kCR + e.ClassName());
    }
}

bool TProdutoDaoImpl::ExisteProdutoSemImpostoWeb()
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT FIRST 1 1 FROM PRODUTO\n"
                                   " WHERE IDIMPOSTOPRODUTOJAVA IS NULL OR IDIMPOSTOPRODUTOJAVA <= 0"));
    q.Open();
    return q.IsEmpty();
}

std::unique_ptr<TColProduto> TProdutoDaoImpl::RetornaProdutoImpostoJava(const QString &pImpostos)
{
    const QString prefixo = QStringLiteral("Ocorreu um erro ao tentar os produtos vinculados ao impostos. Motivo: ");
    // The ids go into the statement as numbers checked one by one.
    QStringList ids;
    for (const QString &parte : pImpostos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = parte.trimmed().toLongLong(&ok);
        if (!ok)
            throw Rtl::Exception(prefixo + QStringLiteral("Identificador de imposto inválido: \"%1\".").arg(parte));
        ids << QString::number(id);
    }
    if (ids.isEmpty())
        return nullptr;
    try {
        Db::TQuery q(Conexao());
        q.SQL().setText(QStringLiteral("SELECT CODPROD, DESCRICAO, UNIDADESAIDA, SUBSTRIB, ALIQICMSPDV, "
                                       "ALIQICMSREG00, BASEICMSREG00, PRECO\n"
                                       "  FROM PRODUTO\n WHERE IDIMPOSTOPRODUTOJAVA IN (") +
                        ids.join(QStringLiteral(", ")) + QStringLiteral(")\n ORDER BY CODPROD"));
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        auto lista = std::make_unique<TColProduto>();
        for (; !q.Eof(); q.Next()) {
            auto r = std::make_shared<TProduto>();
            r->setCodprod(q.FieldByName("CODPROD").AsString());
            r->setDescricao(q.FieldByName("DESCRICAO").AsString());
            r->setUnidadesaida(q.FieldByName("UNIDADESAIDA").AsString());
            r->setSubstrib(q.FieldByName("SUBSTRIB").AsString());
            r->setAliqicmspdv(q.FieldByName("ALIQICMSPDV").AsFloat());
            r->setAliqicmsreg00(q.FieldByName("ALIQICMSREG00").AsFloat());
            r->setBaseicmsreg00(q.FieldByName("BASEICMSREG00").AsFloat());
            r->setPreco(q.FieldByName("PRECO").AsFloat());
            lista->PAdiciona(std::move(r));
        }
        return lista;
    } catch (const std::exception &e) {
        throw Rtl::Exception(prefixo + Rtl::ExceptionMessage(e));
    }
}

} // namespace UProdutoDaoImpl
