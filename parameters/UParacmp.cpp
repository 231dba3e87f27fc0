#include "parameters/UParacmp.h"

namespace UParacmp {

RTL_PUBLISHED(TParacmp, Ajustarprecocotacao, Taxamesajustepreco, Campolivreoc1, Campolivreoc2, Campolivreoc3,
              Campolivreoc4, Gerarpagaroc, Lancadataent, Campolivreocmat1, Campolivreocmat2, Campolivreocmat3,
              Campolivreocmat4, Tipopadraomat, Intervaloalerta, Ctcxacompvista, Ajustarprecocotacaomat,
              Taxamesajusteprecomat, Modeloimp, Impproposta, Gerarpagarocmat, Lancadataentmat, Modeloimpmat,
              Imppropostamat, Padraobtns, Decimaispreco, Desimaisquant, Solicorcoc, Intervaloalertaoc, Imprimeetiqueta,
              Pagarestoquepelaoc, Tipodocumento2, Icmscotacaoprod, Ipicotacaoprod, Exibesaldooc, Tipoprecoentrada,
              Percprecocotacao, Refdescgridcotacao, Itensocprodutogrid, Caminhoocrave, Imprimereferencia,
              Colunasimpcotacao, Diaspendenciaoc, Caminhooclaser, Caminhocotlaser, Importarpropostavariasvezes,
              Margemprodcritico, Ordemimpcotacao, Estminsofilial, Controlar_oc, Ocdtentregaunica, Conferenciaoc,
              Wb_nomeempresa, Wb_email, Wb_usuario, Wb_senha, Wb_servent, Wb_servsaid, Wb_portasmtp, Wb_autemail,
              Enderecowebservice, Wsdlwebservice, Usasistemacotacao, Alteradescricaoitemcotacao,
              ExibeEstoqueDisponivelPadrao, QtdItemGrade, UtilizaPrecoCusto, ValidaFornecedorProduto)
RTL_PUBLISHED(TColParacmp)

} // namespace UParacmp
