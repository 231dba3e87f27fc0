#pragma once
// A company (branch) of the installation, one row of FILIAIS, with its city and state; and the list of companies.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCidades {
class TCidades;
}
namespace UEstados {
class TEstados;
}

namespace UFiliais {

class TFiliais : public Rtl::TPersistent {
    RTL_CLASS(TFiliais, Rtl::TPersistent)
public:
    // Every text empty, numbers and dates 0, Caracteristica_Tributaria 99, an empty city and an empty state.
    TFiliais();
    // Blank instance for generic code: everything zero or empty, no city and no state.
    explicit TFiliais(Rtl::TBlank);
    ~TFiliais() override;
    TFiliais(const TFiliais &other);
    TFiliais &operator=(const TFiliais &other);

    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Nomeempresa)
    RTL_PROPERTY(QString, Cgc)
    RTL_PROPERTY(QString, Inscest)
    RTL_PROPERTY(QString, Endereco)
    RTL_PROPERTY(QString, Bairro)
    // The company's city; null when the row's CODCIDADE names no city. Its name is what CIDADE stores.
    RTL_OWNED(UCidades::TCidades, Cidade)
    RTL_PROPERTY(QString, Estado)
    RTL_PROPERTY(QString, Cep)
    RTL_PROPERTY(QString, Codcidade)
    RTL_PROPERTY(QString, Razaosocial)
    RTL_PROPERTY(QString, Telefone)
    RTL_PROPERTY(QString, Mascaractb)
    RTL_PROPERTY(Rtl::TDateTime, Abertoinicio)
    RTL_PROPERTY(Rtl::TDateTime, Abertofim)
    RTL_PROPERTY(Rtl::TDateTime, Lancinicio)
    RTL_PROPERTY(Rtl::TDateTime, Lancfim)
    RTL_PROPERTY(QString, Numeroap)
    RTL_PROPERTY(QString, Demonstraresucxa)
    RTL_PROPERTY(QString, Seriefiliais)
    RTL_PROPERTY(Rtl::TDateTime, Abertoinifisc)
    RTL_PROPERTY(Rtl::TDateTime, Abertofimfisc)
    RTL_PROPERTY(QString, Email)
    RTL_PROPERTY(QString, Seriesintegra)
    RTL_PROPERTY(QString, Usaripi)
    RTL_PROPERTY(QString, Especienf)
    RTL_PROPERTY(QString, Seriesintegrad)
    RTL_PROPERTY(QString, Registrojunta)
    RTL_PROPERTY(int, Ordemlivroent)
    RTL_PROPERTY(int, Ordemlivrosaida)
    RTL_PROPERTY(int, Ordemlivroregicms)
    RTL_PROPERTY(int, Ordemdiario)
    RTL_PROPERTY(int, Ordemrazao)
    RTL_PROPERTY(QString, Contador)
    RTL_PROPERTY(QString, Crc)
    RTL_PROPERTY(QString, Inscmunicipal)
    RTL_PROPERTY(int, Ordemlivroentserv)
    RTL_PROPERTY(QString, Observacaonf)
    RTL_PROPERTY(QString, Dadosadicnf)
    RTL_PROPERTY(QString, Filialativa)
    RTL_PROPERTY(QString, Nire)
    RTL_PROPERTY(QString, Socioprincipal)
    RTL_PROPERTY(QString, Cpfprincipal)
    RTL_PROPERTY(QString, Nomecontadorprincipal)
    RTL_PROPERTY(QString, Crcprincipal)
    RTL_PROPERTY(QString, Geraarqecf)
    RTL_PROPERTY(QString, Caminhotxtecf)
    RTL_PROPERTY(QString, Numero)
    RTL_PROPERTY(QString, Complemento)
    RTL_PROPERTY(QString, Codcnae)
    RTL_PROPERTY(QString, Logofilial)
    RTL_PROPERTY(QString, Seriefiliaisservico)
    RTL_PROPERTY(QString, Cfopnotaseried)
    RTL_PROPERTY(QString, Sigla)
    RTL_PROPERTY(int, Codcaps)
    RTL_PROPERTY(QString, Fax)
    RTL_PROPERTY(QString, Cpfcontador)
    RTL_PROPERTY(QString, Cnpjcontador)
    RTL_PROPERTY(QString, Cepcontador)
    RTL_PROPERTY(QString, Enderecocontador)
    RTL_PROPERTY(QString, Numendcontador)
    RTL_PROPERTY(QString, Complendcontador)
    RTL_PROPERTY(QString, Bairrocontador)
    RTL_PROPERTY(QString, Fonecontador)
    RTL_PROPERTY(QString, Faxcontador)
    RTL_PROPERTY(QString, Emailcontador)
    RTL_PROPERTY(QString, Codcidadecontador)
    RTL_PROPERTY(QString, Cod_filial_java)
    RTL_PROPERTY(int, Contaredutesouraria)
    RTL_PROPERTY(QString, Regimetributario)
    RTL_PROPERTY(int, Formaapuracaolpresumido)
    RTL_PROPERTY(Rtl::TDateTime, Version)
    RTL_PROPERTY(int, Idfilialjava)
    RTL_PROPERTY(QString, CadEspInss_Cei)
    // The company's state, read from ESTADO; null when the state is unknown. Never written.
    RTL_OWNED(UEstados::TEstados, UF)
    RTL_PROPERTY(int, GeraRetencaoISS)
    RTL_PROPERTY(QString, CST_Padrao_SN)
    RTL_PROPERTY(QString, CSOSN_Padrao_SN)
    RTL_PROPERTY(int, UtilizaplovantCheckout)
    RTL_PROPERTY(int, CodVertical)
    RTL_PROPERTY(int, INDEXIGIBILIDADEISS)
    RTL_PROPERTY(int, INDINCENTIVOFISCAL)
    RTL_PROPERTY(int, TransitoJulgado)
    RTL_PROPERTY(int, OrigemProcessoC111)
    RTL_PROPERTY(QString, IdentificacaoProcessoC111)
    RTL_PROPERTY(int, Excesso_Sublimite_Rec_Bruta)
    RTL_PROPERTY(int, UtilizavaECF)
    RTL_PROPERTY(int, Empresa_Emissao_Fiscal_CAPS)
    RTL_PROPERTY(QString, Client_Id_CAPS)
    RTL_PROPERTY(int, Caracteristica_Tributaria, 99)
    RTL_PROPERTY(QString, Logo_Principal)
    RTL_PROPERTY(QString, FraseISSDigital)
    RTL_PROPERTY(QString, SenhaISSDigital)
    RTL_PROPERTY(QString, Token_AutoCenter)
    RTL_PROPERTY(int, ICMSIncideSobreDIFAL)
    RTL_PROPERTY(Rtl::TDateTime, EnvXML_Data_Ult_Disparo)
    RTL_PROPERTY(QString, EnvXML_Usuario_Disparo)
    RTL_PROPERTY(QString, EnvXML_EmProcessamento)
    RTL_PROPERTY(QString, UsuarioSmartTEF)
    RTL_PROPERTY(QString, SenhaSmartTEF)
    RTL_PROPERTY(QString, ChaveSmartTEF)
};

// The companies in reading order.
class TColFiliais : public Rtl::TObjectList<TFiliais> {
    RTL_CLASS(TColFiliais, Rtl::TObjectList<TFiliais>)
public:
    const std::shared_ptr<TFiliais> &FRetorna(int pIndex) const { return Items(pIndex); }
    // The first record of exactly that code (case-sensitive, untrimmed), or null.
    std::shared_ptr<TFiliais> FRetorna(const QString &pCodEmpresa) const;
    void PAdiciona(std::shared_ptr<TFiliais> pObjFiliais) { Add(std::move(pObjFiliais)); }
};

} // namespace UFiliais
