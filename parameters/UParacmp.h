#pragma once
// The purchasing parameters of the installation: the one row of PARACMP, and its list. Flags are "S"/"N"
// texts kept as stored.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParacmp {

// Every property also reads and writes as RetornaName()/DefineName().
class TParacmp : public Rtl::TPersistent {
    RTL_CLASS(TParacmp, Rtl::TPersistent)
public:
    // Texts empty, numbers and dates 0, booleans false.
    TParacmp() = default;

    PARAM_PROPERTY(QString, Ajustarprecocotacao)
    PARAM_PROPERTY(double, Taxamesajustepreco)
    PARAM_PROPERTY(QString, Campolivreoc1)
    PARAM_PROPERTY(QString, Campolivreoc2)
    PARAM_PROPERTY(QString, Campolivreoc3)
    PARAM_PROPERTY(QString, Campolivreoc4)
    PARAM_PROPERTY(QString, Gerarpagaroc)
    PARAM_PROPERTY(QString, Lancadataent)
    PARAM_PROPERTY(QString, Campolivreocmat1)
    PARAM_PROPERTY(QString, Campolivreocmat2)
    PARAM_PROPERTY(QString, Campolivreocmat3)
    PARAM_PROPERTY(QString, Campolivreocmat4)
    PARAM_PROPERTY(QString, Tipopadraomat)
    PARAM_PROPERTY(int, Intervaloalerta)
    PARAM_PROPERTY(QString, Ctcxacompvista)
    PARAM_PROPERTY(QString, Ajustarprecocotacaomat)
    PARAM_PROPERTY(double, Taxamesajusteprecomat)
    PARAM_PROPERTY(QString, Modeloimp)
    PARAM_PROPERTY(QString, Impproposta)
    PARAM_PROPERTY(QString, Gerarpagarocmat)
    PARAM_PROPERTY(QString, Lancadataentmat)
    PARAM_PROPERTY(QString, Modeloimpmat)
    PARAM_PROPERTY(QString, Imppropostamat)
    PARAM_PROPERTY(QString, Padraobtns)
    PARAM_PROPERTY(int, Decimaispreco)
    PARAM_PROPERTY(int, Desimaisquant)
    PARAM_PROPERTY(QString, Solicorcoc)
    PARAM_PROPERTY(int, Intervaloalertaoc)
    PARAM_PROPERTY(QString, Imprimeetiqueta)
    PARAM_PROPERTY(QString, Pagarestoquepelaoc)
    PARAM_PROPERTY(QString, Tipodocumento2)
    PARAM_PROPERTY(QString, Icmscotacaoprod)
    PARAM_PROPERTY(QString, Ipicotacaoprod)
    PARAM_PROPERTY(QString, Exibesaldooc)
    PARAM_PROPERTY(int, Tipoprecoentrada)
    PARAM_PROPERTY(QString, Percprecocotacao)
    PARAM_PROPERTY(QString, Refdescgridcotacao)
    PARAM_PROPERTY(QString, Itensocprodutogrid)
    PARAM_PROPERTY(QString, Caminhoocrave)
    PARAM_PROPERTY(QString, Imprimereferencia)
    PARAM_PROPERTY(int, Colunasimpcotacao)
    PARAM_PROPERTY(int, Diaspendenciaoc)
    PARAM_PROPERTY(QString, Caminhooclaser)
    PARAM_PROPERTY(QString, Caminhocotlaser)
    PARAM_PROPERTY(QString, Importarpropostavariasvezes)
    PARAM_PROPERTY(double, Margemprodcritico)
    PARAM_PROPERTY(int, Ordemimpcotacao)
    PARAM_PROPERTY(QString, Estminsofilial)
    PARAM_PROPERTY(QString, Controlar_oc)
    PARAM_PROPERTY(QString, Ocdtentregaunica)
    PARAM_PROPERTY(int, Conferenciaoc)
    PARAM_PROPERTY(QString, Wb_nomeempresa)
    PARAM_PROPERTY(QString, Wb_email)
    PARAM_PROPERTY(QString, Wb_usuario)
    PARAM_PROPERTY(QString, Wb_senha)
    PARAM_PROPERTY(QString, Wb_servent)
    PARAM_PROPERTY(QString, Wb_servsaid)
    PARAM_PROPERTY(QString, Wb_portasmtp)
    PARAM_PROPERTY(QString, Wb_autemail)
    PARAM_PROPERTY(QString, Enderecowebservice)
    PARAM_PROPERTY(QString, Wsdlwebservice)
    PARAM_PROPERTY(QString, Usasistemacotacao)
    PARAM_PROPERTY(QString, Alteradescricaoitemcotacao)
    PARAM_PROPERTY(int, ExibeEstoqueDisponivelPadrao)
    PARAM_PROPERTY(int, QtdItemGrade)
    PARAM_PROPERTY(QString, UtilizaPrecoCusto)
    PARAM_PROPERTY(int, ValidaFornecedorProduto)
};

// Does not own its records beyond the shared references it holds.
class TColParacmp : public Rtl::TObjectList<TParacmp> {
    RTL_CLASS(TColParacmp, Rtl::TObjectList<TParacmp>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParacmp> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParacmp> pObj) { Add(std::move(pObj)); }
};

} // namespace UParacmp
