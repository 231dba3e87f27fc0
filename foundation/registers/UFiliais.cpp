#include "foundation/registers/UFiliais.h"
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UEstados.h"

namespace UFiliais {

RTL_PUBLISHED(TFiliais, Codempresa, Nomeempresa, Cgc, Inscest, Endereco, Bairro, Cidade, Estado, Cep, Codcidade,
              Razaosocial, Telefone, Mascaractb, Abertoinicio, Abertofim, Lancinicio, Lancfim, Numeroap,
              Demonstraresucxa, Seriefiliais, Abertoinifisc, Abertofimfisc, Email, Seriesintegra, Usaripi, Especienf,
              Seriesintegrad, Registrojunta, Ordemlivroent, Ordemlivrosaida, Ordemlivroregicms, Ordemdiario, Ordemrazao,
              Contador, Crc, Inscmunicipal, Ordemlivroentserv, Observacaonf, Dadosadicnf, Filialativa, Nire,
              Socioprincipal, Cpfprincipal, Nomecontadorprincipal, Crcprincipal, Geraarqecf, Caminhotxtecf, Numero,
              Complemento, Codcnae, Logofilial, Seriefiliaisservico, Cfopnotaseried, Sigla, Codcaps, Fax, Cpfcontador,
              Cnpjcontador, Cepcontador, Enderecocontador, Numendcontador, Complendcontador, Bairrocontador,
              Fonecontador, Faxcontador, Emailcontador, Codcidadecontador, Cod_filial_java, Contaredutesouraria,
              Regimetributario, Formaapuracaolpresumido, Version, Idfilialjava, CadEspInss_Cei, UF, GeraRetencaoISS,
              CST_Padrao_SN, CSOSN_Padrao_SN, UtilizaplovantCheckout, CodVertical, INDEXIGIBILIDADEISS,
              INDINCENTIVOFISCAL, TransitoJulgado, OrigemProcessoC111, IdentificacaoProcessoC111,
              Excesso_Sublimite_Rec_Bruta, UtilizavaECF, Empresa_Emissao_Fiscal_CAPS, Client_Id_CAPS,
              Caracteristica_Tributaria, Logo_Principal, FraseISSDigital, SenhaISSDigital, Token_AutoCenter,
              ICMSIncideSobreDIFAL, EnvXML_Data_Ult_Disparo, EnvXML_Usuario_Disparo, EnvXML_EmProcessamento,
              UsuarioSmartTEF, SenhaSmartTEF, ChaveSmartTEF)
RTL_PUBLISHED(TColFiliais)

TFiliais::TFiliais() : FCidade(std::make_shared<UCidades::TCidades>()), FUF(std::make_shared<UEstados::TEstados>())
{
}

TFiliais::TFiliais(Rtl::TBlank) : FCaracteristica_Tributaria(0)
{
}

TFiliais::~TFiliais() = default;

TFiliais::TFiliais(const TFiliais &other) = default;
TFiliais &TFiliais::operator=(const TFiliais &other) = default;

std::shared_ptr<TFiliais> TColFiliais::FRetorna(const QString &pCodEmpresa) const
{
    for (const auto &f : *this)
        if (f && f->Codempresa() == pCodEmpresa)
            return f;
    return nullptr;
}

} // namespace UFiliais
