#include "parameters/UParacad.h"

namespace UParacad {

RTL_PUBLISHED(TParacad, Bloqclidebito, Campolivreforn1, Campolivreforn2, Numord, Anobase, Icmsporregiao,
              Campolivreclie1, Campolivreclie2, Campolivreclie3, Campolivreclie4, Campolivreprod1, Campolivreprod2,
              Campolivreprod3, Campolivreprod4, Usarcepcorreios, Usarlog, AuditoriaCancelamento, Usarrelacaofor,
              Numidenttef, Logotipo, Usarinterg, Usarinteg, Codigofeed1, Codigofeed2, Codclienteemp, Ultcodorc,
              Altprecoorc, Bloqcliaocadastrar, Senhalib, Codfornecemp, Formapgtochpre, Formapgtoreceb, Formapgtoconv,
              Substribsaida, Campolivreclie5, Campolivreclie6, Campolivreclie7, Campolivreclie8, Campolivreclie9,
              Calvpvmediocusto, Campolivreclie10, Calcpvmediocusto, Liquidardocavistarec, Liquidardocavistapagar,
              Abrircombofiliais, Configurar, Senhacusto, Avisarprodsemestoque, Prazomedioorc, Criteriopreco2,
              Criteriopreco3, Pedircontacxaprod, Nopdifaliq, Campolivrenf1, Campolivrenf2, Campolivrenf3, Campolivrenf4,
              Faltalote, Dadosoftalmologicoscli, Desabilitadescorc, Tipovendapospg, Mascaratelefone, Retcustoantnf,
              Bloqcgcinvcli, Bloqieinvcli, Bloqcgcinvfor, Bloqieinvfor, Bloqcgcinvtrn, Bloqieinvtrn, Decimaisprecocusto,
              Senhaproposta, Avisaserie, Codmoedadolar, Histmedia3meses, Difnfentradaprod, Toldifnfentrada, Usargenpdv,
              Usardescmaxprod, Isspadrao, Icmspadrao, Travaabaixoprecocusto, Checatotaisfinalpdv, Prazocartao,
              Pesqcadprodmantercontexto, Dadosestatisticosipinfent, Habilitacamposintegcondpag, Senhaparatroca,
              Integrawebretaguarda, Mostravaloripi, Solicitasenhaalcadaparametros, Acessacadusuariosomenteservidor,
              Controlafarmaciapopular, Alteraprecocustoinvent, Nomerelcomis, Configimpressoraporfilial,
              Usarvendedorcliente, Conveniofarmacia, Campolivrenf5, Campolivrenf6, Campolivrenf7, Campolivrenf8,
              Campolivrenf9, Codempresaprod, Tributacaoicmsempresa, Modeloleitordigital, Usafarmpopimp,
              Conveniofarmpopimp, Gerareceberemprestimo, Alteraprecoetiqueta, Gravarreceitas, Codmedicoemp,
              Obrigalimitecredito, Comissaofornecedor, Nomeremetentesmtp, Emailremetentesmtp, Servidorsmtp, Portasmtp,
              Requerautentsmtp, Usuarioautentsmtp, Senhaautentsmtp, Assinaturasmtp, Filiallocal, Senhalibecf,
              Imprimeetiquetavolume, Raveetiquetavenda, Raveetiquetadevtrans, Acessofiliallocal, Cor_pedidofaturado,
              Cor_pedidonaofaturado, Pesquisamostrafotoprod, Portacomunicacao, Habilitaecommerce,
              Devolucaomanterprecocustomedio, Obriga_dados_st_produto, Precoecommerce, Localizaprodutoporempresa,
              UsaConversaoPrecoEtq, ICMSPFForaUFProdSTEnt, ExibePrecoCustoUltimasEntradas, ClienteUtilizaEnderecoUnico,
              BloqueiaAlteracaoCNPJCPFCliente, UsaIntegracaoComCatalogoDigital, BuscaCEPBrasilApi, BloqLoginDataSupServ,
              AtualizaMVGeralInventa)
RTL_PUBLISHED(TColParacad)

TParacad::TParacad()
{
    FBuscaCEPBrasilApi = 1;
}

} // namespace UParacad
