#include "foundation/registers/UCadusua.h"

namespace UCadusua {

RTL_PUBLISHED(TCadusua, Usuario, Senha, Nome, Lotacao, Cargo, Re, Ramal, Departamento, Impressora, Alfa, Equipamento,
              Podemexerdata, Codvendedor, Codempresa, Codcomprador, Autorizaoc, Autorizasolic, Autorizadireta,
              Alteraprecoorc, Percdescmax, Percdescmaxcart, Prazomediomax, Gerente, Tipospedidocancela,
              Codopercautorizados, Usuariosdescliq, Liberatroca, Autorizalimcli, Percmaxdescliq, Podebaixarcheque,
              Podeestornarcheque, Podealterarnumerodovoid, Tempoocioso, Precosaalterar, Codperfilce, Tpvendaautorizados,
              Ativo, Acessasomatoria, Alteraprecolaudoassis, Alteradescprodorc, Digital1, Digital2, Digital3,
              Imprimevendaaprazo, Tpvendaautorizadosorc, Aprovaconferenciaoc, Naoalteraouexclui, Exibetelaboasvindas,
              Ordenamenu, Version, HabilitaPrecodeCustoOrdProd, CancelaFaturamentoAposPrazo, IdUsuarioJava,
              PermissaoListaClientes, CodigoAleatorio, NivelPermissaoPesquisa, PercMaxDescCheckout, ExcluirItemDAV,
              FaturarDAV, GravarDAV, PesqClienteCPFCNPJ, AlteraPrecoCustoVendaManual, AlteraTPOImpostosPrevenda,
              BaixaNegativacaoCliente, Consultaclienteporcpfcnpj, Liberanfdevolucaocomdiferenca, PermissaoAbaPreco,
              ImprimeRelOutrasFiliais, TpvendaAutCheckout, TpLancBancario, EstornaPagtoDigital,
              Baixa_Credito_Fornecedor, Estorna_Credito_Fornecedor, AlteraTipoDocReceberPrevenda,
              InformaTaxaJurosPrevenda, AcessarRentabilidadePrevenda, ConsultaPedidosFaturados,
              ConsultaPedidosNaoFaturados, Alerta_Devolucao_Entrega, ExibeStatusZudidiZiv, AgendaEnvioXML,
              DisparaEnvioXML, AlteraOperacaoPreVenda)

RTL_PUBLISHED(TColCadusua)

} // namespace UCadusua
