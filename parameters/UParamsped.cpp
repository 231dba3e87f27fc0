#include "parameters/UParamsped.h"

namespace UParamsped {

RTL_PUBLISHED(TParamsped, Codempresa, Modeloarq, Gravabase, Prodsemmov, Incecf, Itemport, Descpiscofins, Envbaseicmret,
              Verificatipocli, Envdadostransp, Envlivfisc, Gerac050, Reginventario, Gerarege020, Gerapiscofinsentrada,
              Reducaoz, Perccsll, Percirrf, Perccofins, Percpis, Perccofinsent, Percpisent, Datainventario,
              Basepiscofinsitenscomaliquota, Caminho, Arredondarecf, Periodoapuracaoipi, Usuariocontribuinteipi,
              Perfilarquivofiscal, Ctactbinventario, Padraohistab, Padraohistenc, Idntformaesccont, Numord,
              Datainiconst, Apuracaolucropres, Grupolubrificantes, Criterioapuracaolpresumido, Regimecontabil,
              Zerastentrada, Speddetalhamentodegrade, Codajustecred, Codajustedebt, Registroajuste,
              Codigoantecipacaoarroz, Codajustapropcredativoperm, Codapurrest, Codapurreccredor, Codapurrec,
              Codapurdebito, Codapurcredito, Codajustestforadanota, Codajusteinformativo, Codajustedifaliqapurar,
              Codajustedifaliqespontaneo, Codajt_estcred_nfvlrdif, Codajt_estcred_nfvlrsaldo, Contactbreceita,
              Contactbdespesa, Codajusteecommerce_C197, Codajusteecommerce_E111, Codajusteecommerce_1921,
              Aliqicmsprodutonacional, Aliqicmsprodutoimportado, Aliqicmsvendainterestadual, DispensaEntregaECD,
              Gerarc420pelasreducoes, Usaitentificadorcontacontabil, Tipocontribuintesubstituido,
              Periodoestoquecreditoicmsst, GerarblocoK, Gerarregistro0210, DataalertablocoK, GerarsogrupoK200_K280,
              CodAjusteBeneficioSemST, CodAjusteBeneficioComST, GeraPISCofinsC100C170, AliquotaPadraoPis,
              AliquotaPadraoCofins, UtilizarCodProdReg1400, GeraDecreto54308RS, GerarModeloSimplificado,
              Gerar_Reg_C100_C190_Nfsubst, GerarInformacoesPedidos, Reg1601FormaPreenchimento)
RTL_PUBLISHED(TColParamsped)

} // namespace UParamsped
