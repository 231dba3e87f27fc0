#pragma once
// Reading side of PRODUTO: one product found from whatever the user or a document typed (code, search
// keys, grade barcode, unit barcode), one product by its exact code, lists by a condition of the
// program's own, and small questions about one product. Every value from a caller is bound as a
// parameter; column names taken from the search order are checked against the product's columns.
// Returned records belong to the caller. No transaction is opened; database errors pass unchanged
// unless an operation says otherwise.
#include "catalog/UProduto.h"
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UProdutoDaoImpl {

class TProdutoDaoImpl : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TProdutoDaoImpl(Db::TConnection *pConexao);

    // The lookup: the branch's search order (or the by-code statement), the search keys, a grade
    // barcode, a unit barcode; an unregistered text starting with "P" or "S" gives a loose product
    // unless pRetornaProdAvulsoInexistente. Null when nothing matched.
    std::unique_ptr<UProduto::TProduto> FRetorna(const QString &pCodprod, const QString &pCodEmpresaPrecoFilial,
                                                 bool pProdDetalhe, bool pForcaBuscaCod, bool pRetornaProdutoBasico,
                                                 bool pForcaBuscaCodBarra, bool pRetornaProdAvulsoInexistente);
    // The product whose code is exactly pCodprod (with the company filter); null when none.
    std::unique_ptr<UProduto::TProduto> retornaProdutoPorCodigo(const QString &pCodprod,
                                                                const QString &pCodEmpresaPrecoFilial,
                                                                bool pProdDetalhe, bool pRetornaProdutoBasico);
    // pCondicao is written by the program, without WHERE. Null when no product matches.
    std::unique_ptr<UProduto::TColProduto> FRetornaColecao(const QString &pCondicao,
                                                           const QString &pCodEmpresaPrecoFilial, bool pProdDetalhe,
                                                           bool pRetornaProdutoBasico);

    QString RetornaDescricaoProduto(const QString &pCodProd);
    QString retornaUnidadeSaidaPadrao(const QString &pCodProd);
    // tpGradePadrao for an unknown product.
    UProduto::TipoEstoque RetornaTipoEstoque(const QString &pCodProd);
    bool ProdutoControlaLote(const QString &pCodProd);
    // Common and composed grades only.
    bool ProdutoControlaGrade(const QString &pCodProd);
    bool RetornaProdutoInativoOuBloqueado(const QString &pCodProd);
    // pTipoBusca "R" matches the reference, "F" the manufacturer's reference, anything else the code; the
    // record holds Codprod and Tipoprod only.
    std::unique_ptr<UProduto::TProduto> RetornaProdutoECF(const QString &pCodProd, const QString &pTipoBusca);
    // Sale units over every company; 0 for a blank code.
    int ProdutoTemMultiplasUnidades(const QString &pCodProd);
    // "Filho": other products deduct their stock from this one; "Pai": this one deducts from another.
    bool VerificaSeProduto_e_ProdutoBaixarFilhoOuPai(const QString &pCodProd, const QString &pFilhoOuPai);
    QString RetornaCodProdSelfColor(const QString &pCodSelfColor);
    QString RetornaCodProdShotColor(const QString &pCodShotColor);
    // pPreco names PRECO, PRECO2, PRECO3 or PRECO4; 0 for a blank argument or an unknown product.
    double RetornaPrecoProduto(const QString &pCodProd, const QString &pPreco);
    // The greatest code not starting with "P" or "S", as a number; 0 when none.
    int RetornaMaxCodProd();
    // The first all-digit code N (in code order) whose successor is free, plus one, zero-filled to six.
    QString RetornaProxCodProdLivre();
    bool MarcaEstaSendoUsada(int pIdMarca);
    // True when every product has a back-office tax id (also for no products).
    bool ExisteProdutoSemImpostoWeb();
    // pImpostos: back-office tax ids separated by commas; each must be a whole number.
    std::unique_ptr<UProduto::TColProduto> RetornaProdutoImpostoJava(const QString &pImpostos);

private:
    enum class TConjunto { Basico, Completo };
    struct TParametrosBusca;

    TParametrosBusca Parametros() const;
    // The company filter line (" AND PRODUTO.CODPROD LIKE :PREFIXOEMPRESA") and its value.
    static QString FiltroEmpresa(const TParametrosBusca &pPar);
    static void VinculaFiltro(Db::TQuery &pQry, const TParametrosBusca &pPar);

    std::unique_ptr<UProduto::TProduto> PorCodigo(const TParametrosBusca &pPar, const QString &pTexto,
                                                  TConjunto pConjunto);
    std::unique_ptr<UProduto::TProduto> PorChave(const TParametrosBusca &pPar, const QString &pColuna,
                                                 const QString &pTexto, TConjunto pConjunto);
    std::unique_ptr<UProduto::TProduto> PorCodBarraGrade(const QString &pTexto);
    std::unique_ptr<UProduto::TProduto> PorCodBarraUnidade(const TParametrosBusca &pPar, const QString &pTexto);
    // Opens the statement and fills a new record from its first row; null when none.
    std::unique_ptr<UProduto::TProduto> PrimeiraLinha(Db::TQuery &pQry);
    std::unique_ptr<UProduto::TProduto> Preenche(const Db::TQuery &pQry);

    // Attachments of a full read.
    void AnexaPrecoFilial(UProduto::TProduto &pProduto, const QString &pCodEmpresaPrecoFilial);
    void AnexaClasfisc(UProduto::TProduto &pProduto);
    void AnexaDetalhe(UProduto::TProduto &pProduto, bool pProdDetalhe);
    void AnexaPrecosEspeciais(UProduto::TProduto &pProduto);
    void AnexaUnidades(UProduto::TProduto &pProduto, const TParametrosBusca &pPar,
                       const QString &pCodEmpresaPrecoFilial);
    static void PadraoConversao(UProduto::TProduto &pProduto);

    QString Coluna(const QString &pCodProd, const QString &pColuna);
};

} // namespace UProdutoDaoImpl
