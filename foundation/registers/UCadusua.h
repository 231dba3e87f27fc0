#pragma once
// A user of the system: one row of CADUSUA, keyed by the login name.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCadusua {

// Text flags hold "S"/"N", integer flags 1/0; Boolean properties are kept as 1/0 in the table.
// The password stays in its stored decimal-code form and is never logged.
class TCadusua : public Rtl::TPersistent {
    RTL_CLASS(TCadusua, Rtl::TPersistent)
public:
    TCadusua() = default;
    // Blank instance for generic code: every value zero, empty or false.
    explicit TCadusua(Rtl::TBlank)
        : FImprimeRelOutrasFiliais(0), FInformaTaxaJurosPrevenda(false), FConsultaPedidosFaturados(false),
          FConsultaPedidosNaoFaturados(false)
    {
    }

    RTL_PROPERTY(QString, Usuario)
    RTL_PROPERTY(QString, Senha)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(QString, Lotacao)
    RTL_PROPERTY(QString, Cargo)
    RTL_PROPERTY(QString, Re)
    RTL_PROPERTY(QString, Ramal)
    RTL_PROPERTY(QString, Departamento)
    RTL_PROPERTY(QString, Impressora)
    RTL_PROPERTY(QString, Alfa)
    RTL_PROPERTY(QString, Equipamento)
    RTL_PROPERTY(QString, Podemexerdata)
    RTL_PROPERTY(QString, Codvendedor)
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Codcomprador)
    RTL_PROPERTY(QString, Autorizaoc)
    RTL_PROPERTY(QString, Autorizasolic)
    RTL_PROPERTY(QString, Autorizadireta)
    RTL_PROPERTY(QString, Alteraprecoorc)
    RTL_PROPERTY(double, Percdescmax)
    RTL_PROPERTY(double, Percdescmaxcart)
    RTL_PROPERTY(int, Prazomediomax)
    RTL_PROPERTY(QString, Gerente)
    RTL_PROPERTY(QString, Tipospedidocancela)
    RTL_PROPERTY(QString, Codopercautorizados)
    RTL_PROPERTY(QString, Usuariosdescliq)
    RTL_PROPERTY(QString, Liberatroca)
    RTL_PROPERTY(QString, Autorizalimcli)
    RTL_PROPERTY(double, Percmaxdescliq)
    RTL_PROPERTY(QString, Podebaixarcheque)
    RTL_PROPERTY(QString, Podeestornarcheque)
    RTL_PROPERTY(QString, Podealterarnumerodovoid)
    RTL_PROPERTY(int, Tempoocioso)
    RTL_PROPERTY(QString, Precosaalterar)
    RTL_PROPERTY(QString, Codperfilce)
    RTL_PROPERTY(QString, Tpvendaautorizados)
    RTL_PROPERTY(QString, Ativo)
    RTL_PROPERTY(QString, Acessasomatoria)
    RTL_PROPERTY(QString, Alteraprecolaudoassis)
    RTL_PROPERTY(QString, Alteradescprodorc)
    RTL_PROPERTY(QString, Digital1)
    RTL_PROPERTY(QString, Digital2)
    RTL_PROPERTY(QString, Digital3)
    RTL_PROPERTY(QString, Imprimevendaaprazo)
    RTL_PROPERTY(QString, Tpvendaautorizadosorc)
    RTL_PROPERTY(int, Aprovaconferenciaoc)
    RTL_PROPERTY(QString, Naoalteraouexclui)
    RTL_PROPERTY(QString, Exibetelaboasvindas)
    RTL_PROPERTY(QString, Ordenamenu)
    RTL_PROPERTY(Rtl::TDateTime, Version)
    RTL_PROPERTY(int, HabilitaPrecodeCustoOrdProd)
    RTL_PROPERTY(int, CancelaFaturamentoAposPrazo)
    RTL_PROPERTY(int, IdUsuarioJava)
    RTL_PROPERTY(int, PermissaoListaClientes)
    RTL_PROPERTY(int, CodigoAleatorio)
    RTL_PROPERTY(int, NivelPermissaoPesquisa)
    RTL_PROPERTY(double, PercMaxDescCheckout)
    RTL_PROPERTY(bool, ExcluirItemDAV)
    RTL_PROPERTY(bool, FaturarDAV)
    RTL_PROPERTY(bool, GravarDAV)
    RTL_PROPERTY(bool, PesqClienteCPFCNPJ)
    RTL_PROPERTY(int, AlteraPrecoCustoVendaManual)
    RTL_PROPERTY(bool, AlteraTPOImpostosPrevenda)
    RTL_PROPERTY(bool, BaixaNegativacaoCliente)
    RTL_PROPERTY(bool, Consultaclienteporcpfcnpj)
    RTL_PROPERTY(int, Liberanfdevolucaocomdiferenca)
    RTL_PROPERTY(bool, PermissaoAbaPreco)
    RTL_PROPERTY(int, ImprimeRelOutrasFiliais, 1)
    RTL_PROPERTY(QString, TpvendaAutCheckout)
    RTL_PROPERTY(QString, TpLancBancario)
    RTL_PROPERTY(bool, EstornaPagtoDigital)
    RTL_PROPERTY(int, Baixa_Credito_Fornecedor)
    RTL_PROPERTY(int, Estorna_Credito_Fornecedor)
    RTL_PROPERTY(int, AlteraTipoDocReceberPrevenda)
    RTL_PROPERTY(bool, InformaTaxaJurosPrevenda, true)
    RTL_PROPERTY(bool, AcessarRentabilidadePrevenda)
    RTL_PROPERTY(bool, ConsultaPedidosFaturados, true)
    RTL_PROPERTY(bool, ConsultaPedidosNaoFaturados, true)
    RTL_PROPERTY(int, Alerta_Devolucao_Entrega)
    RTL_PROPERTY(bool, ExibeStatusZudidiZiv)
    RTL_PROPERTY(bool, AgendaEnvioXML)
    RTL_PROPERTY(bool, DisparaEnvioXML)
    RTL_PROPERTY(int, AlteraOperacaoPreVenda)
};

using PCadusua = std::shared_ptr<TCadusua>;

// A list of users; it shares its records with whoever else holds them.
class TColCadusua : public Rtl::TObjectList<TCadusua> {
    RTL_CLASS(TColCadusua, Rtl::TObjectList<TCadusua>)
public:
    const PCadusua &FRetorna(int pIndex) const { return Items(pIndex); }
    int PAdiciona(PCadusua pObjCadusua) { return Add(std::move(pObjCadusua)); }
};

} // namespace UCadusua
