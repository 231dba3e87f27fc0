#include "catalog/UProduto.h"

namespace UProduto {

RTL_PUBLISHED(TProduto, Codprod, Ativo, Referencia, Reffabricante, Descricao, Descricao2, Descricao3, Codgrupo,
              Codsubgrupo, Tipoprod, Estminimo, Diasestminimo, Estmaximo, Diasestmaximo, Codclasfis, Aliqipi, Aliqiss,
              Aliqicmsreg00, Baseicmsreg00, Codtribut00, Mensagem00, MotivoDesoneracao00, Aliqicmsreg01, Baseicmsreg01,
              Codtribut01, Mensagem01, MotivoDesoneracao01, Aliqicmsreg02, Baseicmsreg02, Codtribut02, Mensagem02,
              MotivoDesoneracao02, Aliqicmsreg03, Baseicmsreg03, Codtribut03, Mensagem03, MotivoDesoneracao03, Substrib,
              Lucrosubstrib, Comissao, Embalagem, Codlocal, Codfabric, Peso, Unidadeent, Unidadesaida, Fatorconversao,
              Multdivide, Pr_ult_ent1, Data_ult_ent1, Quant_ult_ent1, Fornec_ult_ent1, Pr_ult_ent2, Data_ult_ent2,
              Quant_ult_ent2, Fornec_ult_ent2, Pr_ult_ent3, Data_ult_ent3, Quant_ult_ent3, Fornec_ult_ent3, Dvv, Lucro,
              Sugestao, Preco, Prodbloqueado, Campolivre1, Campolivre2, Campolivre3, Campolivre4, Principalfornec,
              Nota_ult_ent1, Nota_ult_ent2, Nota_ult_ent3, Controleserie, Codprodbaixa, Fatorconvbaixa, Multdivbaixa,
              Codfrete, Dt_cadastro, Descricaopreco, Preco2, Descricaopreco2, Preco3, Descricaopreco3, Lucro2, Lucro3,
              Itemportaria790, Enviado, Precodolar, Data_ult_alteracao, Percperda, Precopromo, Datainipromo,
              Datafimpromo, Substribsaida, Percbasesubstribsaida, Percicmssubstribsaida, Temsubitens,
              Codsegmentosubtribsaida, Aliqicmsdiversos, Baseicmsdiversos, Codtributdiversos, Mensagemdiversos,
              MotivoDesoneracaoDiversos, Tipodiversos, Contacxa, Percicmmargemlucro, Aliqinternaicmlucro,
              Segmentoicmlucro, Segmentoicmdiversos, Aliqicmsdiversos2, Baseicmsdiversos2, Codtributdiversos2,
              Mensagemdiversos2, MotivoDesoneracaoDiversos2, Controlelote, Grade, Aceitaprecozero, Vlrcobraroper,
              Comissaovlr, Garantia, Aliqicmspdv, Custodolar, Lucro4, Descricaopreco4, Preco4, Prodbalanca,
              Substribsaidar1, Percbasesubstribsaidar1, Percicmssubstribsaidar1, Substribsaidar2,
              Percbasesubstribsaidar2, Percicmssubstribsaidar2, Substribsaidar3, Percbasesubstribsaidar3,
              Percicmssubstribsaidar3, Tipomedicamento, Descpercpadrao, Lucroprevisto, Redutor, Descontomaximo,
              Itemportariaforauf, Data_ult_reajuste, Preco_anterior, Observacao, Codvolume, Fracionado, Codgeneroitem,
              Custooperc, Perc_iva, Valoripi, Tipoentrega, Liminiloteentrega, Limfimloteentrega, Consideracomissao,
              Multiplo, Unidademultiplo, Substribsaidar4, Percbasesubstribsaidar4, Percicmssubstribsaidar4, Tipolista,
              CodRegistroAnvisa, Codprodproducao, Farmaciapopular, Cfopdentrouf, Cfopforauf, Codprodpai, Codfamilia,
              Codtipoproduto, Codprodanp, Version, Agrotoxico, Codigomapa, Codigoembalagem, Etqprecobase,
              Etqparcelamento, Etqtxmes, Etqinftxmes, Etqinfprecobase, Etqinfprecoaprazo, Etqinftxdia,
              Percivasubstribsaida, Percivasubstribsaida1, Percivasubstribsaida2, Percivasubstribsaida3,
              Percivasubstribsaida4, Idprodutojava, Tiposinc, Importaprodecom, Idprodutoecom, IAT, CodNatReceita,
              IdNatReceita, CodCEST, CodEnqIpi, TipoEqpReducaoBaseDifal, CodSelfColor, CodShotColor, Markuppreco1,
              Markuppreco2, Markuppreco3, Markuppreco4, EscalaRelevante, PercGasNaturalInternacional,
              Conversaoetiquetadeprecos, Unidadeaposconverter, PercGLPDerivado, PercGasNatural, IdImpostoProdutoJava,
              CodigoEXTIPI, PercMaxAcrescimo, ImportarParaDuvuze, IntegraCatalogoDigital, Id_Marca, EnviarGTIN,
              Solicita_Quantidade_Adicional, PercPadraoDiferimento, HoraInicPromocao, PercMvaNaoContribuinte)
RTL_PUBLISHED(TColProduto)

TipoEstoque RetornaTipoEstoque(const QString &pControleserie, const QString &pControlelote, int pGrade)
{
    if (pControleserie == QLatin1String("S"))
        return tpSerie;
    if (pControlelote == QLatin1String("S"))
        return tpLote;
    switch (pGrade) {
    case tgGradeComum: return tpGradeComum;
    case tgGradeEspecial: return tpGradeEspecial;
    case tgGradeComposta: return tpGradeComposta;
    default: return tpGradePadrao;
    }
}

TProduto::TProduto()
{
    setClasfisc(std::make_shared<UClasfisc::TClasfisc>());
    setPrecoFilial(std::make_shared<UPrecofilial::TPrecofilial>());
    setProdutoDetalhe(std::make_shared<UProdutodetalhe::TProdutodetalhe>());
}

void TProduto::AplicaTipoEstoque()
{
    setTipoEstoque(RetornaTipoEstoque(Controleserie(), Controlelote(), Grade()));
}

QString Codprod(const TProduto *pProduto)
{
    return pProduto ? pProduto->Codprod() : QString();
}

} // namespace UProduto
