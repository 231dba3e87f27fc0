#include "parameters/UParapdv.h"

namespace UParapdv {

RTL_PUBLISHED(TParapdv, Avisalimcredf10, Permiteimpf12, Diassegurancabloqcheque, Txjurosch, Bloqueiaprodutosavulsos,
              Bloqueiaitenssemcusto, Mostraultimopreco, Totaispdvcontser, Validacomponenteskit, Avisaestoqueminimo,
              Naovisualizaimpressao, Validaitensorcamento, Networkmarketing, Precokit, Validarmultiplos,
              Alterataxaretencao, Carnerave, Retencaolimitealemmaximo, Controleentregapdv, Podecancelarpedimportado,
              Senhacancelaencerramento, Importaorcprecoatual, Financeirosemcaixacheckout, Usaclienteavulsonopdv,
              Usaprecodovendedor, Usadescitempdv, Usadescgeralpdv, Usafechamentocaixanopdv, Ativaformadinheiro,
              Ativaformacheque, Ativaformareceber, Ativaformacredito, Ativaformaconvenio, Ativaformafinanceira,
              Titulopesqprodpreco, Titulopesqprodpreco2, Titulopesqprodpreco3, Titulopesqprodpreco4, Trocavendedorpdv,
              Incluicomissaorentabilidade, Bloqueiaprecoabaixopadrao, Usatabelafrete, Numerodiasexibicaokardex,
              Gerapedidofechamentocxasimples, Precotrocaatual, Tipovendapadrao, Avisarestoqueonline,
              Ordemkardexalfabetica, Imprimirparcelaformapgto, Caminhocarnerave, Numerarpdvpormaquina,
              Filtrarvendedoremp, Permitirvendaclibloq, Bloqtpvendacliente, Verificaatrasotodasfiliais,
              Numeromaximoitens, Importaentregaorc, Alteracomponenteskit, Validaestporgrupo, Utilizadav,
              Usavendedorcadusuario, Formaconferencia, Mostraobscliente, Usaconfcegapdv, Usaprioridadeentrega,
              Refaturar, Mostraprofissional, Valorptbonus, Imporcmotivonaovenda, Reservaestoque, Validareserva,
              Destacaprodimppdv, Senhasoaofaturar, Geralogtxtpdv, Caminhoravepdv, Truncarvalores,
              Preco_venda_abaixo_promocional, Altera_forma_pag_orc_importado, Configbina, Aceitarecebermais,
              Imprimeserienopdv, Consdesctpvendamax, Mostrarprodbloqueado, Validavdaavistafinalpdv, Permitealterarobs,
              Obrigacodautorizacaopdv, Obrigaserienaobaixaestoque, Logomarca, Estoquetodasfiliais,
              Vendersomentecodbarra, Confceganaofaturados, Clientecomvendedorvinculado, Utilizapedidocobservacaoblob,
              Validaqtdeperdida, Gerenciasomatorio, Exibetelademedida, Impconveniocomtotalliquido, CamposPesquisa,
              Mensagem, LinkMensagem)
RTL_PUBLISHED(TColParapdv)

} // namespace UParapdv
