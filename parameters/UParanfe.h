#pragma once
// The NF-e issuing parameters of a company (a row of PARANFE), and its list.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParanfe {

class TParanfe : public Rtl::TPersistent {
    RTL_CLASS(TParanfe, Rtl::TPersistent)
public:
    // A new record: empty texts, zero numbers and dates, ImprimePlacaKM false.
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Versaolayout)
    RTL_PROPERTY(QString, Versaoapl)
    RTL_PROPERTY(QString, Diretorioxsd)
    RTL_PROPERTY(QString, Diretorioxml)
    RTL_PROPERTY(QString, Portalfiscal)
    RTL_PROPERTY(QString, Tipoambiente)
    RTL_PROPERTY(QString, Ufws)
    RTL_PROPERTY(QString, Versaocabecxml)
    RTL_PROPERTY(QString, Versaodadoscabecxml)
    RTL_PROPERTY(QString, Versaocancxml)
    RTL_PROPERTY(QString, Arquivologotipo)
    RTL_PROPERTY(QString, Versaoenvilotexml)
    RTL_PROPERTY(QString, Versaoproclotexml)
    RTL_PROPERTY(QString, Versaoconssitxml)
    RTL_PROPERTY(QString, Versaoinutxml)
    RTL_PROPERTY(QString, Impdanfedireto)
    RTL_PROPERTY(QString, Enviopdf)
    RTL_PROPERTY(QString, Imphorasaida)
    RTL_PROPERTY(QString, Descpadraoespecie)
    RTL_PROPERTY(QString, Descpadraomarca)
    RTL_PROPERTY(QString, Impdescprodgradecompl)
    RTL_PROPERTY(QString, Exibirsenhacertificado)
    RTL_PROPERTY(QString, Consultarnfe)
    RTL_PROPERTY(QString, Danfepaisagem)
    RTL_PROPERTY(QString, Versaoprocdistxml)
    RTL_PROPERTY(QString, Impreferencia)
    RTL_PROPERTY(QString, Contingencia)
    RTL_PROPERTY(QString, Versaocontigxml)
    RTL_PROPERTY(QString, Gerarvencpdv)
    RTL_PROPERTY(QString, Nfservformcont)
    RTL_PROPERTY(QString, Codregtribut)
    RTL_PROPERTY(QString, Permcredito)
    RTL_PROPERTY(double, Aliqcredito)
    RTL_PROPERTY(QString, Tributissqn)
    RTL_PROPERTY(QString, Urlwskorvel)
    RTL_PROPERTY(QString, Urlconskorvel)
    RTL_PROPERTY(QString, Certificadoa3)
    RTL_PROPERTY(QString, Sincronizanfekvl)
    RTL_PROPERTY(QString, Ordenaritenspor)
    RTL_PROPERTY(QString, Caminhoconsultanfe)
    RTL_PROPERTY(QString, Impcstcomocsosndanfe)
    RTL_PROPERTY(QString, Campolivre1)
    RTL_PROPERTY(QString, Campolivre2)
    RTL_PROPERTY(QString, Impdavdanfe)
    RTL_PROPERTY(QString, Imppeddadosadic)
    RTL_PROPERTY(QString, Buscardavws)
    RTL_PROPERTY(QString, Exportarcupomfiscalws)
    RTL_PROPERTY(int, Nrodiasalertacert)
    RTL_PROPERTY(Rtl::TDateTime, Datalertacert)
    RTL_PROPERTY(QString, Log)
    RTL_PROPERTY(QString, Usarreffabricante)
    RTL_PROPERTY(QString, Logotipo)
    RTL_PROPERTY(QString, Gerarvencecf)
    RTL_PROPERTY(QString, Usarpedidocompra)
    RTL_PROPERTY(QString, Impdescontoitem)
    RTL_PROPERTY(QString, Usarrefgrade)
    RTL_PROPERTY(QString, Impdecimaisipi)
    RTL_PROPERTY(QString, Atualizouxsd)
    RTL_PROPERTY(QString, Impvendedordanfe)
    RTL_PROPERTY(QString, Imprimevencimentosdanfe)
    RTL_PROPERTY(QString, Imdesccodanp)
    RTL_PROPERTY(QString, Imreffabricante)
    RTL_PROPERTY(QString, Termoagrotoxico)
    RTL_PROPERTY(QString, Importaobsdopdv)
    RTL_PROPERTY(int, Mostrarcodclientedanfe)
    RTL_PROPERTY(int, UsaEnvioSincrono)
    RTL_PROPERTY(bool, ImprimePlacaKM)
    RTL_PROPERTY(int, Usarrefunidade)
    RTL_PROPERTY(int, ImprimeTotalItemPaisagemDesc)
    RTL_PROPERTY(int, Imprime_Endereco_Entrega)
    RTL_PROPERTY(int, Pnl_Nf_Permite_Pre_Entrada)
    RTL_PROPERTY(int, Pnl_Nf_Atualizacao_Automatica)
    RTL_PROPERTY(QString, Pnl_Nf_Tipodoc)
    RTL_PROPERTY(QString, Pnl_Nf_Contacxa)
    RTL_PROPERTY(int, Pnl_Nf_Consumo_Indevido)
    RTL_PROPERTY(int, Pnl_Nf_Oculta_NFs_Canceladas)
    RTL_PROPERTY(QString, Pnl_Nf_UltNSU_ConsumoIndevido)
    RTL_PROPERTY(QString, Pnl_Nf_CodOper_Estadual)
    RTL_PROPERTY(QString, Pnl_Nf_CodOper_InterEstadual)
    RTL_PROPERTY(int, Pnl_Nf_Oculta_NFs_Transporte)
    RTL_PROPERTY(QString, Pnl_Nf_UltNSU_DisponivelSefaz)
    RTL_PROPERTY(int, Pnl_Nf_Oculta_NFs_DesconhOper)
    RTL_PROPERTY(Rtl::TDateTime, Pnl_Nf_Ultima_Consulta)
};

// Does not own its records beyond the shared references it holds.
class TColParanfe : public Rtl::TObjectList<TParanfe> {
    RTL_CLASS(TColParanfe, Rtl::TObjectList<TParanfe>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParanfe> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParanfe> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UParanfe
