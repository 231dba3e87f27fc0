#pragma once
// The parameters of the legal fiscal files of a company (a row of PARAMSPED), and its list.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParamsped {

class TParamsped : public Rtl::TPersistent {
    RTL_CLASS(TParamsped, Rtl::TPersistent)
public:
    // A new record: empty texts, zero numbers and dates; Tipocontribuintesubstituido -1 ("not set") and
    // GeraDecreto54308RS 1.
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Modeloarq)
    RTL_PROPERTY(QString, Gravabase)
    RTL_PROPERTY(QString, Prodsemmov)
    RTL_PROPERTY(QString, Incecf)
    RTL_PROPERTY(QString, Itemport)
    RTL_PROPERTY(QString, Descpiscofins)
    RTL_PROPERTY(QString, Envbaseicmret)
    RTL_PROPERTY(QString, Verificatipocli)
    RTL_PROPERTY(QString, Envdadostransp)
    RTL_PROPERTY(QString, Envlivfisc)
    RTL_PROPERTY(QString, Gerac050)
    RTL_PROPERTY(QString, Reginventario)
    RTL_PROPERTY(QString, Gerarege020)
    RTL_PROPERTY(QString, Gerapiscofinsentrada)
    RTL_PROPERTY(QString, Reducaoz)
    RTL_PROPERTY(double, Perccsll)
    RTL_PROPERTY(double, Percirrf)
    RTL_PROPERTY(double, Perccofins)
    RTL_PROPERTY(double, Percpis)
    RTL_PROPERTY(double, Perccofinsent)
    RTL_PROPERTY(double, Percpisent)
    RTL_PROPERTY(QString, Datainventario)
    RTL_PROPERTY(QString, Basepiscofinsitenscomaliquota)
    RTL_PROPERTY(QString, Caminho)
    RTL_PROPERTY(QString, Arredondarecf)
    RTL_PROPERTY(int, Periodoapuracaoipi)
    RTL_PROPERTY(QString, Usuariocontribuinteipi)
    RTL_PROPERTY(QString, Perfilarquivofiscal)
    RTL_PROPERTY(QString, Ctactbinventario)
    RTL_PROPERTY(QString, Padraohistab)
    RTL_PROPERTY(QString, Padraohistenc)
    RTL_PROPERTY(QString, Idntformaesccont)
    RTL_PROPERTY(QString, Numord)
    RTL_PROPERTY(Rtl::TDateTime, Datainiconst)
    RTL_PROPERTY(QString, Apuracaolucropres)
    RTL_PROPERTY(QString, Grupolubrificantes)
    RTL_PROPERTY(int, Criterioapuracaolpresumido)
    RTL_PROPERTY(QString, Regimecontabil)
    RTL_PROPERTY(QString, Zerastentrada)
    RTL_PROPERTY(QString, Speddetalhamentodegrade)
    RTL_PROPERTY(QString, Codajustecred)
    RTL_PROPERTY(QString, Codajustedebt)
    RTL_PROPERTY(QString, Registroajuste)
    RTL_PROPERTY(QString, Codigoantecipacaoarroz)
    RTL_PROPERTY(QString, Codajustapropcredativoperm)
    RTL_PROPERTY(QString, Codapurrest)
    RTL_PROPERTY(QString, Codapurreccredor)
    RTL_PROPERTY(QString, Codapurrec)
    RTL_PROPERTY(QString, Codapurdebito)
    RTL_PROPERTY(QString, Codapurcredito)
    RTL_PROPERTY(QString, Codajustestforadanota)
    RTL_PROPERTY(QString, Codajusteinformativo)
    RTL_PROPERTY(QString, Codajustedifaliqapurar)
    RTL_PROPERTY(QString, Codajustedifaliqespontaneo)
    RTL_PROPERTY(QString, Codajt_estcred_nfvlrdif)
    RTL_PROPERTY(QString, Codajt_estcred_nfvlrsaldo)
    RTL_PROPERTY(QString, Contactbreceita)
    RTL_PROPERTY(QString, Contactbdespesa)
    RTL_PROPERTY(QString, Codajusteecommerce_C197)
    RTL_PROPERTY(QString, Codajusteecommerce_E111)
    RTL_PROPERTY(QString, Codajusteecommerce_1921)
    RTL_PROPERTY(double, Aliqicmsprodutonacional)
    RTL_PROPERTY(double, Aliqicmsprodutoimportado)
    RTL_PROPERTY(double, Aliqicmsvendainterestadual)
    RTL_PROPERTY(int, DispensaEntregaECD)
    RTL_PROPERTY(int, Gerarc420pelasreducoes)
    RTL_PROPERTY(int, Usaitentificadorcontacontabil)
    RTL_PROPERTY(int, Tipocontribuintesubstituido, -1)
    RTL_PROPERTY(QString, Periodoestoquecreditoicmsst)
    RTL_PROPERTY(int, GerarblocoK)
    RTL_PROPERTY(int, Gerarregistro0210)
    RTL_PROPERTY(Rtl::TDateTime, DataalertablocoK)
    RTL_PROPERTY(int, GerarsogrupoK200_K280)
    RTL_PROPERTY(QString, CodAjusteBeneficioSemST)
    RTL_PROPERTY(QString, CodAjusteBeneficioComST)
    RTL_PROPERTY(int, GeraPISCofinsC100C170)
    RTL_PROPERTY(double, AliquotaPadraoPis)
    RTL_PROPERTY(double, AliquotaPadraoCofins)
    RTL_PROPERTY(int, UtilizarCodProdReg1400)
    RTL_PROPERTY(int, GeraDecreto54308RS, 1)
    RTL_PROPERTY(int, GerarModeloSimplificado)
    RTL_PROPERTY(int, Gerar_Reg_C100_C190_Nfsubst)
    RTL_PROPERTY(int, GerarInformacoesPedidos)
    RTL_PROPERTY(int, Reg1601FormaPreenchimento)
};

// Does not own its records beyond the shared references it holds.
class TColParamsped : public Rtl::TObjectList<TParamsped> {
    RTL_CLASS(TColParamsped, Rtl::TObjectList<TParamsped>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParamsped> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParamsped> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UParamsped
