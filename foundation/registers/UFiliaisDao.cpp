#include "foundation/registers/UFiliaisDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UCidadesDao.h"
#include "foundation/registers/UEstados.h"
#include "foundation/registers/UEstadosDao.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/registers/URegimeEspecial.h"
#include "foundation/registers/URegimeEspecialDao.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Win1252.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UFalhaDao::Falha;
using UFiliais::TColFiliais;
using UFiliais::TFiliais;

namespace UFiliaisDao {

namespace {

const QString kClasse = QStringLiteral("TFiliaisDao");
const QChar kCr = QLatin1Char('\r');

int InteiroDeTexto(const QString &pTexto)
{
    bool ok = false;
    const int v = pTexto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The current row as a new record, with the city and the state looked up on the same connection.
std::unique_ptr<TFiliais> LeLinha(const TQueryBdeDbExpress &q)
{
    auto f = std::make_unique<TFiliais>();
    f->setCodempresa(q.FieldByName("CODEMPRESA").AsString());
    f->setNomeempresa(q.FieldByName("NOMEEMPRESA").AsString());
    f->setCgc(q.FieldByName("CGC").AsString());
    f->setInscest(q.FieldByName("INSCEST").AsString());
    f->setEndereco(q.FieldByName("ENDERECO").AsString());
    f->setBairro(q.FieldByName("BAIRRO").AsString());
    f->setEstado(q.FieldByName("ESTADO").AsString());
    f->setCep(q.FieldByName("CEP").AsString());
    f->setCodcidade(q.FieldByName("CODCIDADE").AsString());
    f->setRazaosocial(q.FieldByName("RAZAOSOCIAL").AsString());
    f->setTelefone(q.FieldByName("TELEFONE").AsString());
    f->setMascaractb(q.FieldByName("MASCARACTB").AsString());
    f->setAbertoinicio(q.FieldByName("ABERTOINICIO").AsDateTime());
    f->setAbertofim(q.FieldByName("ABERTOFIM").AsDateTime());
    f->setLancinicio(q.FieldByName("LANCINICIO").AsDateTime());
    f->setLancfim(q.FieldByName("LANCFIM").AsDateTime());
    f->setNumeroap(q.FieldByName("NUMEROAP").AsString());
    f->setDemonstraresucxa(q.FieldByName("DEMONSTRARESUCXA").AsString());
    f->setSeriefiliais(q.FieldByName("SERIEFILIAIS").AsString());
    f->setAbertoinifisc(q.FieldByName("ABERTOINIFISC").AsDateTime());
    f->setAbertofimfisc(q.FieldByName("ABERTOFIMFISC").AsDateTime());
    f->setEmail(q.FieldByName("EMAIL").AsString());
    f->setSeriesintegra(q.FieldByName("SERIESINTEGRA").AsString());
    f->setUsaripi(q.FieldByName("USARIPI").AsString());
    f->setEspecienf(q.FieldByName("ESPECIENF").AsString());
    f->setSeriesintegrad(q.FieldByName("SERIESINTEGRAD").AsString());
    f->setRegistrojunta(q.FieldByName("REGISTROJUNTA").AsString());
    f->setOrdemlivroent(q.FieldByName("ORDEMLIVROENT").AsInteger());
    f->setOrdemlivrosaida(q.FieldByName("ORDEMLIVROSAIDA").AsInteger());
    f->setOrdemlivroregicms(q.FieldByName("ORDEMLIVROREGICMS").AsInteger());
    f->setOrdemdiario(q.FieldByName("ORDEMDIARIO").AsInteger());
    f->setOrdemrazao(q.FieldByName("ORDEMRAZAO").AsInteger());
    f->setContador(q.FieldByName("CONTADOR").AsString());
    f->setCrc(q.FieldByName("CRC").AsString());
    f->setInscmunicipal(q.FieldByName("INSCMUNICIPAL").AsString());
    f->setOrdemlivroentserv(q.FieldByName("ORDEMLIVROENTSERV").AsInteger());
    f->setObservacaonf(q.FieldByName("OBSERVACAONF").AsString());
    f->setDadosadicnf(q.FieldByName("DADOSADICNF").AsString());
    f->setFilialativa(q.FieldByName("FILIALATIVA").AsString());
    f->setNire(q.FieldByName("NIRE").AsString());
    f->setSocioprincipal(q.FieldByName("SOCIOPRINCIPAL").AsString());
    f->setCpfprincipal(q.FieldByName("CPFPRINCIPAL").AsString());
    f->setNomecontadorprincipal(q.FieldByName("NOMECONTADORPRINCIPAL").AsString());
    f->setCrcprincipal(q.FieldByName("CRCPRINCIPAL").AsString());
    f->setGeraarqecf(q.FieldByName("GERAARQECF").AsString());
    f->setCaminhotxtecf(q.FieldByName("CAMINHOTXTECF").AsString());
    f->setNumero(q.FieldByName("NUMERO").AsString());
    f->setComplemento(q.FieldByName("COMPLEMENTO").AsString());
    f->setCodcnae(q.FieldByName("CODCNAE").AsString());
    f->setLogofilial(q.FieldByName("LOGOFILIAL").AsString());
    f->setSeriefiliaisservico(q.FieldByName("SERIEFILIAISSERVICO").AsString());
    f->setCfopnotaseried(q.FieldByName("CFOPNOTASERIED").AsString());
    f->setSigla(q.FieldByName("SIGLA").AsString());
    f->setCodcaps(q.FieldByName("CODCAPS").AsInteger());
    f->setFax(q.FieldByName("FAX").AsString());
    f->setCpfcontador(q.FieldByName("CPFCONTADOR").AsString());
    f->setCnpjcontador(q.FieldByName("CNPJCONTADOR").AsString());
    f->setCepcontador(q.FieldByName("CEPCONTADOR").AsString());
    f->setEnderecocontador(q.FieldByName("ENDERECOCONTADOR").AsString());
    f->setNumendcontador(q.FieldByName("NUMENDCONTADOR").AsString());
    f->setComplendcontador(q.FieldByName("COMPLENDCONTADOR").AsString());
    f->setBairrocontador(q.FieldByName("BAIRROCONTADOR").AsString());
    f->setFonecontador(q.FieldByName("FONECONTADOR").AsString());
    f->setFaxcontador(q.FieldByName("FAXCONTADOR").AsString());
    f->setEmailcontador(q.FieldByName("EMAILCONTADOR").AsString());
    f->setCodcidadecontador(q.FieldByName("CODCIDADECONTADOR").AsString());
    f->setCod_filial_java(q.FieldByName("COD_FILIAL_JAVA").AsString());
    f->setContaredutesouraria(q.FieldByName("CONTAREDUTESOURARIA").AsInteger());
    f->setRegimetributario(q.FieldByName("REGIMETRIBUTARIO").AsString());
    f->setFormaapuracaolpresumido(q.FieldByName("FORMAAPURACAOLPRESUMIDO").AsInteger());
    f->setVersion(q.FieldByName("VERSION").AsDateTime());
    f->setIdfilialjava(q.FieldByName("IDFILIALJAVA").AsInteger());
    f->setCadEspInss_Cei(q.FieldByName("CADESPINSS_CEI").AsString());

    f->setCidade(UCidadesDao::TCidadesDao(q.Conexao()).FRetorna(f->Codcidade()));
    f->setUF(UEstadosDao::TEstadosDao(q.Conexao()).FRetorna(f->Estado()));

    // Columns of later versions: a database without them leaves the defaults.
    if (const auto c = q.FindField(QLatin1String("GERARETENCAOISS")))
        f->setGeraRetencaoISS(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("CST_PADRAO_SN")))
        f->setCST_Padrao_SN(c->AsString());
    if (const auto c = q.FindField(QLatin1String("CSOSN_PADRAO_SN")))
        f->setCSOSN_Padrao_SN(c->AsString());
    if (const auto c = q.FindField(QLatin1String("UTILIZAPLOVANTCHECKOUT")))
        f->setUtilizaplovantCheckout(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("CODVERTICAL")))
        f->setCodVertical(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("INDEXIGIBILIDADEISS")))
        f->setINDEXIGIBILIDADEISS(InteiroDeTexto(c->AsString()));
    if (const auto c = q.FindField(QLatin1String("INDINCENTIVOFISCAL")))
        f->setINDINCENTIVOFISCAL(InteiroDeTexto(c->AsString()));
    if (const auto c = q.FindField(QLatin1String("TRANSITOJULGADO")))
        f->setTransitoJulgado(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("ORIGEMPROCESSOC111")))
        f->setOrigemProcessoC111(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("IDENTIFICACAOPROCESSOC111")))
        f->setIdentificacaoProcessoC111(c->AsString());
    if (const auto c = q.FindField(QLatin1String("EXCESSO_SUBLIMITE_REC_BRUTA")))
        f->setExcesso_Sublimite_Rec_Bruta(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("UTILIZAVAECF")))
        f->setUtilizavaECF(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("EMPRESA_EMISSAO_FISCAL_CAPS")))
        f->setEmpresa_Emissao_Fiscal_CAPS(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("CLIENT_ID_CAPS")))
        f->setClient_Id_CAPS(c->AsString());
    if (const auto c = q.FindField(QLatin1String("CARACTERISTICA_TRIBUTARIA")))
        f->setCaracteristica_Tributaria(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("LOGO_PRINCIPAL")))
        f->setLogo_Principal(c->AsString());
    if (const auto c = q.FindField(QLatin1String("FRASEISSDIGITAL")))
        f->setFraseISSDigital(c->AsString());
    if (const auto c = q.FindField(QLatin1String("SENHAISSDIGITAL")))
        f->setSenhaISSDigital(c->AsString());
    if (const auto c = q.FindField(QLatin1String("TOKEN_AUTOCENTER")))
        f->setToken_AutoCenter(c->AsString());
    if (const auto c = q.FindField(QLatin1String("ICMSINCIDESOBREDIFAL")))
        f->setICMSIncideSobreDIFAL(c->AsInteger());
    if (const auto c = q.FindField(QLatin1String("ENVXML_DATA_ULT_DISPARO")))
        f->setEnvXML_Data_Ult_Disparo(c->AsDateTime());
    if (const auto c = q.FindField(QLatin1String("ENVXML_USUARIO_DISPARO")))
        f->setEnvXML_Usuario_Disparo(c->AsString());
    if (const auto c = q.FindField(QLatin1String("ENVXML_EMPROCESSAMENTO")))
        f->setEnvXML_EmProcessamento(c->AsString());
    if (const auto c = q.FindField(QLatin1String("USUARIO_SMART_TEF")))
        f->setUsuarioSmartTEF(c->AsString());
    if (const auto c = q.FindField(QLatin1String("SENHA_SMART_TEF")))
        f->setSenhaSmartTEF(c->AsString());
    if (const auto c = q.FindField(QLatin1String("CHAVE_SMART_TEF")))
        f->setChaveSmartTEF(c->AsString());
    return f;
}

std::unique_ptr<TFiliais> PrimeiraLinha(TQueryBdeDbExpress &q)
{
    q.Open();
    return q.IsEmpty() ? nullptr : LeLinha(q);
}

// Parameters shared by the insert and the update. Dates keep their time of day.
void ParametrosComuns(TQueryBdeDbExpress &q, const TFiliais &f)
{
    q.ParamByName("CODEMPRESA").setAsString(f.Codempresa());
    q.ParamByName("NOMEEMPRESA").setAsString(f.Nomeempresa());
    q.ParamByName("CGC").setAsString(f.Cgc());
    q.ParamByName("INSCEST").setAsString(f.Inscest());
    q.ParamByName("ENDERECO").setAsString(f.Endereco());
    q.ParamByName("BAIRRO").setAsString(f.Bairro());
    q.ParamByName("CIDADE").setAsString(f.Cidade() ? f.Cidade()->Cidade() : QString());
    q.ParamByName("ESTADO").setAsString(f.Estado());
    q.ParamByName("CEP").setAsString(f.Cep());
    q.ParamByName("CODCIDADE").setAsString(f.Codcidade());
    q.ParamByName("RAZAOSOCIAL").setAsString(f.Razaosocial());
    q.ParamByName("TELEFONE").setAsString(f.Telefone());
    q.ParamByName("MASCARACTB").setAsString(f.Mascaractb());
    q.ParamByName("ABERTOINICIO").setAsDateTime(f.Abertoinicio());
    q.ParamByName("ABERTOFIM").setAsDateTime(f.Abertofim());
    q.ParamByName("LANCINICIO").setAsDateTime(f.Lancinicio());
    q.ParamByName("LANCFIM").setAsDateTime(f.Lancfim());
    q.ParamByName("NUMEROAP").setAsString(f.Numeroap());
    q.ParamByName("DEMONSTRARESUCXA").setAsBlob(Rtl::ToWin1252OrThrow(f.Demonstraresucxa()));
    q.ParamByName("SERIEFILIAIS").setAsString(f.Seriefiliais());
    q.ParamByName("ABERTOINIFISC").setAsDateTime(f.Abertoinifisc());
    q.ParamByName("ABERTOFIMFISC").setAsDateTime(f.Abertofimfisc());
    q.ParamByName("EMAIL").setAsString(f.Email());
    q.ParamByName("SERIESINTEGRA").setAsString(f.Seriesintegra());
    q.ParamByName("USARIPI").setAsString(f.Usaripi());
    q.ParamByName("ESPECIENF").setAsString(f.Especienf());
    q.ParamByName("SERIESINTEGRAD").setAsString(f.Seriesintegrad());
    q.ParamByName("REGISTROJUNTA").setAsString(f.Registrojunta());
    q.ParamByName("ORDEMLIVROENT").setAsInteger(f.Ordemlivroent());
    q.ParamByName("ORDEMLIVROSAIDA").setAsInteger(f.Ordemlivrosaida());
    q.ParamByName("ORDEMLIVROREGICMS").setAsInteger(f.Ordemlivroregicms());
    q.ParamByName("ORDEMDIARIO").setAsInteger(f.Ordemdiario());
    q.ParamByName("ORDEMRAZAO").setAsInteger(f.Ordemrazao());
    q.ParamByName("CONTADOR").setAsString(f.Contador());
    q.ParamByName("CRC").setAsString(f.Crc());
    q.ParamByName("INSCMUNICIPAL").setAsString(f.Inscmunicipal());
    q.ParamByName("ORDEMLIVROENTSERV").setAsInteger(f.Ordemlivroentserv());
    q.ParamByName("OBSERVACAONF").setAsBlob(Rtl::ToWin1252OrThrow(f.Observacaonf()));
    q.ParamByName("DADOSADICNF").setAsBlob(Rtl::ToWin1252OrThrow(f.Dadosadicnf()));
    q.ParamByName("FILIALATIVA").setAsString(f.Filialativa());
    q.ParamByName("NIRE").setAsString(f.Nire());
    q.ParamByName("SOCIOPRINCIPAL").setAsString(f.Socioprincipal());
    q.ParamByName("CPFPRINCIPAL").setAsString(f.Cpfprincipal());
    q.ParamByName("NOMECONTADORPRINCIPAL").setAsString(f.Nomecontadorprincipal());
    q.ParamByName("CRCPRINCIPAL").setAsString(f.Crcprincipal());
    q.ParamByName("GERAARQECF").setAsString(f.Geraarqecf());
    q.ParamByName("CAMINHOTXTECF").setAsString(f.Caminhotxtecf());
    q.ParamByName("NUMERO").setAsString(f.Numero());
    q.ParamByName("COMPLEMENTO").setAsString(f.Complemento());
    q.ParamByName("CODCNAE").setAsString(f.Codcnae());
    q.ParamByName("LOGOFILIAL").setAsBlob(Rtl::ToWin1252OrThrow(f.Logofilial()));
    q.ParamByName("SERIEFILIAISSERVICO").setAsString(f.Seriefiliaisservico());
    q.ParamByName("CFOPNOTASERIED").setAsString(f.Cfopnotaseried());
    q.ParamByName("SIGLA").setAsString(f.Sigla());
    q.ParamByName("CODCAPS").setAsInteger(f.Codcaps());
    q.ParamByName("FAX").setAsString(f.Fax());
    q.ParamByName("CPFCONTADOR").setAsString(f.Cpfcontador());
    q.ParamByName("CNPJCONTADOR").setAsString(f.Cnpjcontador());
    q.ParamByName("CEPCONTADOR").setAsString(f.Cepcontador());
    q.ParamByName("ENDERECOCONTADOR").setAsString(f.Enderecocontador());
    q.ParamByName("NUMENDCONTADOR").setAsString(f.Numendcontador());
    q.ParamByName("COMPLENDCONTADOR").setAsString(f.Complendcontador());
    q.ParamByName("BAIRROCONTADOR").setAsString(f.Bairrocontador());
    q.ParamByName("FONECONTADOR").setAsString(f.Fonecontador());
    q.ParamByName("FAXCONTADOR").setAsString(f.Faxcontador());
    q.ParamByName("EMAILCONTADOR").setAsString(f.Emailcontador());
    q.ParamByName("CODCIDADECONTADOR").setAsString(f.Codcidadecontador());
    q.ParamByName("COD_FILIAL_JAVA").setAsString(f.Cod_filial_java());
    q.ParamByName("CONTAREDUTESOURARIA").setAsInteger(f.Contaredutesouraria());
    q.ParamByName("REGIMETRIBUTARIO").setAsString(f.Regimetributario());
    q.ParamByName("FORMAAPURACAOLPRESUMIDO").setAsInteger(f.Formaapuracaolpresumido());
    q.ParamByName("VERSION").setAsDateTime(f.Version());
    q.ParamByName("IDFILIALJAVA").setAsInteger(f.Idfilialjava());
    q.ParamByName("CADESPINSS_CEI").setAsString(f.CadEspInss_Cei());
    q.ParamByName("GERARETENCAOISS").setAsInteger(f.GeraRetencaoISS());
    q.ParamByName("CST_PADRAO_SN").setAsString(f.CST_Padrao_SN());
    q.ParamByName("CSOSN_PADRAO_SN").setAsString(f.CSOSN_Padrao_SN());
    q.ParamByName("UTILIZAPLOVANTCHECKOUT").setAsInteger(f.UtilizaplovantCheckout());
    q.ParamByName("CODVERTICAL").setAsInteger(f.CodVertical());
    q.ParamByName("TRANSITOJULGADO").setAsInteger(f.TransitoJulgado());
    q.ParamByName("ORIGEMPROCESSOC111").setAsInteger(f.OrigemProcessoC111());
    q.ParamByName("IDENTIFICACAOPROCESSOC111").setAsString(f.IdentificacaoProcessoC111());
    q.ParamByName("EXCESSO_SUBLIMITE_REC_BRUTA").setAsInteger(f.Excesso_Sublimite_Rec_Bruta());
    q.ParamByName("UTILIZAVAECF").setAsInteger(f.UtilizavaECF());
    q.ParamByName("EMPRESA_EMISSAO_FISCAL_CAPS").setAsInteger(f.Empresa_Emissao_Fiscal_CAPS());
    q.ParamByName("CLIENT_ID_CAPS").setAsString(f.Client_Id_CAPS());
    q.ParamByName("CARACTERISTICA_TRIBUTARIA").setAsInteger(f.Caracteristica_Tributaria());
    q.ParamByName("LOGO_PRINCIPAL").setAsBlob(Rtl::ToWin1252OrThrow(f.Logo_Principal()));
    q.ParamByName("FRASEISSDIGITAL").setAsString(f.FraseISSDigital());
    q.ParamByName("SENHAISSDIGITAL").setAsString(f.SenhaISSDigital());
    q.ParamByName("TOKEN_AUTOCENTER").setAsString(f.Token_AutoCenter());
    q.ParamByName("ICMSINCIDESOBREDIFAL").setAsInteger(f.ICMSIncideSobreDIFAL());
    q.ParamByName("ENVXML_DATA_ULT_DISPARO").setAsDateTime(f.EnvXML_Data_Ult_Disparo());
    q.ParamByName("ENVXML_USUARIO_DISPARO").setAsString(f.EnvXML_Usuario_Disparo());
    q.ParamByName("ENVXML_EMPROCESSAMENTO").setAsString(f.EnvXML_EmProcessamento());
}

const QString kInsert = QStringLiteral(
    "INSERT INTO FILIAIS (\r"
    "CODEMPRESA, NOMEEMPRESA, CGC, INSCEST, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, CODCIDADE,\r"
    "RAZAOSOCIAL, TELEFONE, MASCARACTB, ABERTOINICIO, ABERTOFIM, LANCINICIO, LANCFIM, NUMEROAP,\r"
    "DEMONSTRARESUCXA, SERIEFILIAIS, ABERTOINIFISC, ABERTOFIMFISC, EMAIL, SERIESINTEGRA, USARIPI,\r"
    "ESPECIENF, SERIESINTEGRAD, REGISTROJUNTA, ORDEMLIVROENT, ORDEMLIVROSAIDA, ORDEMLIVROREGICMS,\r"
    "ORDEMDIARIO, ORDEMRAZAO, CONTADOR, CRC, INSCMUNICIPAL, ORDEMLIVROENTSERV, OBSERVACAONF,\r"
    "DADOSADICNF, FILIALATIVA, NIRE, SOCIOPRINCIPAL, CPFPRINCIPAL, NOMECONTADORPRINCIPAL, CRCPRINCIPAL,\r"
    "GERAARQECF, CAMINHOTXTECF, NUMERO, COMPLEMENTO, CODCNAE, LOGOFILIAL, SERIEFILIAISSERVICO,\r"
    "CFOPNOTASERIED, SIGLA, CODCAPS, FAX, CPFCONTADOR, CNPJCONTADOR, CEPCONTADOR, ENDERECOCONTADOR,\r"
    "NUMENDCONTADOR, COMPLENDCONTADOR, BAIRROCONTADOR, FONECONTADOR, FAXCONTADOR, EMAILCONTADOR,\r"
    "CODCIDADECONTADOR, COD_FILIAL_JAVA, CONTAREDUTESOURARIA, REGIMETRIBUTARIO, FORMAAPURACAOLPRESUMIDO,\r"
    "VERSION, IDFILIALJAVA, CADESPINSS_CEI, GERARETENCAOISS, CST_PADRAO_SN, CSOSN_PADRAO_SN,\r"
    "UTILIZAPLOVANTCHECKOUT, CODVERTICAL, TRANSITOJULGADO, ORIGEMPROCESSOC111,\r"
    "IDENTIFICACAOPROCESSOC111, EXCESSO_SUBLIMITE_REC_BRUTA, UTILIZAVAECF, EMPRESA_EMISSAO_FISCAL_CAPS,\r"
    "CLIENT_ID_CAPS, CARACTERISTICA_TRIBUTARIA, LOGO_PRINCIPAL, FRASEISSDIGITAL, SENHAISSDIGITAL,\r"
    "TOKEN_AUTOCENTER, ICMSINCIDESOBREDIFAL, ENVXML_DATA_ULT_DISPARO, ENVXML_USUARIO_DISPARO,\r"
    "ENVXML_EMPROCESSAMENTO, USUARIO_SMART_TEF, SENHA_SMART_TEF, CHAVE_SMART_TEF, CAMINHO_LOGO_PRINCIPAL\r"
    ") VALUES (\r"
    ":CODEMPRESA, :NOMEEMPRESA, :CGC, :INSCEST, :ENDERECO, :BAIRRO, :CIDADE, :ESTADO, :CEP, :CODCIDADE,\r"
    ":RAZAOSOCIAL, :TELEFONE, :MASCARACTB, :ABERTOINICIO, :ABERTOFIM, :LANCINICIO, :LANCFIM, :NUMEROAP,\r"
    ":DEMONSTRARESUCXA, :SERIEFILIAIS, :ABERTOINIFISC, :ABERTOFIMFISC, :EMAIL, :SERIESINTEGRA, :USARIPI,\r"
    ":ESPECIENF, :SERIESINTEGRAD, :REGISTROJUNTA, :ORDEMLIVROENT, :ORDEMLIVROSAIDA, :ORDEMLIVROREGICMS,\r"
    ":ORDEMDIARIO, :ORDEMRAZAO, :CONTADOR, :CRC, :INSCMUNICIPAL, :ORDEMLIVROENTSERV, :OBSERVACAONF,\r"
    ":DADOSADICNF, :FILIALATIVA, :NIRE, :SOCIOPRINCIPAL, :CPFPRINCIPAL, :NOMECONTADORPRINCIPAL,\r"
    ":CRCPRINCIPAL, :GERAARQECF, :CAMINHOTXTECF, :NUMERO, :COMPLEMENTO, :CODCNAE, :LOGOFILIAL,\r"
    ":SERIEFILIAISSERVICO, :CFOPNOTASERIED, :SIGLA, :CODCAPS, :FAX, :CPFCONTADOR, :CNPJCONTADOR,\r"
    ":CEPCONTADOR, :ENDERECOCONTADOR, :NUMENDCONTADOR, :COMPLENDCONTADOR, :BAIRROCONTADOR,\r"
    ":FONECONTADOR, :FAXCONTADOR, :EMAILCONTADOR, :CODCIDADECONTADOR, :COD_FILIAL_JAVA,\r"
    ":CONTAREDUTESOURARIA, :REGIMETRIBUTARIO, :FORMAAPURACAOLPRESUMIDO, :VERSION, :IDFILIALJAVA,\r"
    ":CADESPINSS_CEI, :GERARETENCAOISS, :CST_PADRAO_SN, :CSOSN_PADRAO_SN, :UTILIZAPLOVANTCHECKOUT,\r"
    ":CODVERTICAL, :TRANSITOJULGADO, :ORIGEMPROCESSOC111, :IDENTIFICACAOPROCESSOC111,\r"
    ":EXCESSO_SUBLIMITE_REC_BRUTA, :UTILIZAVAECF, :EMPRESA_EMISSAO_FISCAL_CAPS, :CLIENT_ID_CAPS,\r"
    ":CARACTERISTICA_TRIBUTARIA, :LOGO_PRINCIPAL, :FRASEISSDIGITAL, :SENHAISSDIGITAL, :TOKEN_AUTOCENTER,\r"
    ":ICMSINCIDESOBREDIFAL, :ENVXML_DATA_ULT_DISPARO, :ENVXML_USUARIO_DISPARO, :ENVXML_EMPROCESSAMENTO,\r"
    ":USUARIO_SMART_TEF, :SENHA_SMART_TEF, :CHAVE_SMART_TEF, :CAMINHO_LOGO_PRINCIPAL\r"
    ")");

const QString kUpdate = QStringLiteral("UPDATE FILIAIS SET\r"
                                       "NOMEEMPRESA = :NOMEEMPRESA,\r"
                                       "CGC = :CGC,\r"
                                       "INSCEST = :INSCEST,\r"
                                       "ENDERECO = :ENDERECO,\r"
                                       "BAIRRO = :BAIRRO,\r"
                                       "CIDADE = :CIDADE,\r"
                                       "ESTADO = :ESTADO,\r"
                                       "CEP = :CEP,\r"
                                       "CODCIDADE = :CODCIDADE,\r"
                                       "RAZAOSOCIAL = :RAZAOSOCIAL,\r"
                                       "TELEFONE = :TELEFONE,\r"
                                       "MASCARACTB = :MASCARACTB,\r"
                                       "ABERTOINICIO = :ABERTOINICIO,\r"
                                       "ABERTOFIM = :ABERTOFIM,\r"
                                       "LANCINICIO = :LANCINICIO,\r"
                                       "LANCFIM = :LANCFIM,\r"
                                       "NUMEROAP = :NUMEROAP,\r"
                                       "DEMONSTRARESUCXA = :DEMONSTRARESUCXA,\r"
                                       "SERIEFILIAIS = :SERIEFILIAIS,\r"
                                       "ABERTOINIFISC = :ABERTOINIFISC,\r"
                                       "ABERTOFIMFISC = :ABERTOFIMFISC,\r"
                                       "EMAIL = :EMAIL,\r"
                                       "SERIESINTEGRA = :SERIESINTEGRA,\r"
                                       "USARIPI = :USARIPI,\r"
                                       "ESPECIENF = :ESPECIENF,\r"
                                       "SERIESINTEGRAD = :SERIESINTEGRAD,\r"
                                       "REGISTROJUNTA = :REGISTROJUNTA,\r"
                                       "ORDEMLIVROENT = :ORDEMLIVROENT,\r"
                                       "ORDEMLIVROSAIDA = :ORDEMLIVROSAIDA,\r"
                                       "ORDEMLIVROREGICMS = :ORDEMLIVROREGICMS,\r"
                                       "ORDEMDIARIO = :ORDEMDIARIO,\r"
                                       "ORDEMRAZAO = :ORDEMRAZAO,\r"
                                       "CONTADOR = :CONTADOR,\r"
                                       "CRC = :CRC,\r"
                                       "INSCMUNICIPAL = :INSCMUNICIPAL,\r"
                                       "ORDEMLIVROENTSERV = :ORDEMLIVROENTSERV,\r"
                                       "OBSERVACAONF = :OBSERVACAONF,\r"
                                       "DADOSADICNF = :DADOSADICNF,\r"
                                       "FILIALATIVA = :FILIALATIVA,\r"
                                       "NIRE = :NIRE,\r"
                                       "SOCIOPRINCIPAL = :SOCIOPRINCIPAL,\r"
                                       "CPFPRINCIPAL = :CPFPRINCIPAL,\r"
                                       "NOMECONTADORPRINCIPAL = :NOMECONTADORPRINCIPAL,\r"
                                       "CRCPRINCIPAL = :CRCPRINCIPAL,\r"
                                       "GERAARQECF = :GERAARQECF,\r"
                                       "CAMINHOTXTECF = :CAMINHOTXTECF,\r"
                                       "NUMERO = :NUMERO,\r"
                                       "COMPLEMENTO = :COMPLEMENTO,\r"
                                       "CODCNAE = :CODCNAE,\r"
                                       "LOGOFILIAL = :LOGOFILIAL,\r"
                                       "SERIEFILIAISSERVICO = :SERIEFILIAISSERVICO,\r"
                                       "CFOPNOTASERIED = :CFOPNOTASERIED,\r"
                                       "SIGLA = :SIGLA,\r"
                                       "CODCAPS = :CODCAPS,\r"
                                       "FAX = :FAX,\r"
                                       "CPFCONTADOR = :CPFCONTADOR,\r"
                                       "CNPJCONTADOR = :CNPJCONTADOR,\r"
                                       "CEPCONTADOR = :CEPCONTADOR,\r"
                                       "ENDERECOCONTADOR = :ENDERECOCONTADOR,\r"
                                       "NUMENDCONTADOR = :NUMENDCONTADOR,\r"
                                       "COMPLENDCONTADOR = :COMPLENDCONTADOR,\r"
                                       "BAIRROCONTADOR = :BAIRROCONTADOR,\r"
                                       "FONECONTADOR = :FONECONTADOR,\r"
                                       "FAXCONTADOR = :FAXCONTADOR,\r"
                                       "EMAILCONTADOR = :EMAILCONTADOR,\r"
                                       "CODCIDADECONTADOR = :CODCIDADECONTADOR,\r"
                                       "COD_FILIAL_JAVA = :COD_FILIAL_JAVA,\r"
                                       "CONTAREDUTESOURARIA = :CONTAREDUTESOURARIA,\r"
                                       "REGIMETRIBUTARIO = :REGIMETRIBUTARIO,\r"
                                       "FORMAAPURACAOLPRESUMIDO = :FORMAAPURACAOLPRESUMIDO,\r"
                                       "VERSION = :VERSION,\r"
                                       "IDFILIALJAVA = :IDFILIALJAVA,\r"
                                       "CADESPINSS_CEI = :CADESPINSS_CEI,\r"
                                       "GERARETENCAOISS = :GERARETENCAOISS,\r"
                                       "CST_PADRAO_SN = :CST_PADRAO_SN,\r"
                                       "CSOSN_PADRAO_SN = :CSOSN_PADRAO_SN,\r"
                                       "UTILIZAPLOVANTCHECKOUT = :UTILIZAPLOVANTCHECKOUT,\r"
                                       "CODVERTICAL = :CODVERTICAL,\r"
                                       "TRANSITOJULGADO = :TRANSITOJULGADO,\r"
                                       "ORIGEMPROCESSOC111 = :ORIGEMPROCESSOC111,\r"
                                       "IDENTIFICACAOPROCESSOC111 = :IDENTIFICACAOPROCESSOC111,\r"
                                       "EXCESSO_SUBLIMITE_REC_BRUTA = :EXCESSO_SUBLIMITE_REC_BRUTA,\r"
                                       "UTILIZAVAECF = :UTILIZAVAECF,\r"
                                       "EMPRESA_EMISSAO_FISCAL_CAPS = :EMPRESA_EMISSAO_FISCAL_CAPS,\r"
                                       "CLIENT_ID_CAPS = :CLIENT_ID_CAPS,\r"
                                       "CARACTERISTICA_TRIBUTARIA = :CARACTERISTICA_TRIBUTARIA,\r"
                                       "LOGO_PRINCIPAL = :LOGO_PRINCIPAL,\r"
                                       "FRASEISSDIGITAL = :FRASEISSDIGITAL,\r"
                                       "SENHAISSDIGITAL = :SENHAISSDIGITAL,\r"
                                       "TOKEN_AUTOCENTER = :TOKEN_AUTOCENTER,\r"
                                       "ICMSINCIDESOBREDIFAL = :ICMSINCIDESOBREDIFAL,\r"
                                       "ENVXML_DATA_ULT_DISPARO = :ENVXML_DATA_ULT_DISPARO,\r"
                                       "ENVXML_USUARIO_DISPARO = :ENVXML_USUARIO_DISPARO,\r"
                                       "ENVXML_EMPROCESSAMENTO = :ENVXML_EMPROCESSAMENTO\r"
                                       "WHERE CODEMPRESA = :CODEMPRESA");

} // namespace

std::unique_ptr<TFiliais> TFiliaisDao::FRetorna(const QString &pCodempresa)
{
    TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(QStringLiteral("SELECT * FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    return PrimeiraLinha(q);
}

std::unique_ptr<TColFiliais> TFiliaisDao::FRetornaColecao(const QString &pWhere, const QString &pOrdenarPor)
{
    TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(QStringLiteral("SELECT * FROM FILIAIS"));
    if (!pWhere.isEmpty())
        q.SQL().Add(QStringLiteral(" WHERE ") + pWhere);
    if (!pOrdenarPor.isEmpty())
        q.SQL().Add(QStringLiteral(" ORDER BY ") + pOrdenarPor);
    else
        q.SQL().Add(QStringLiteral(" ORDER BY FILIAIS.CODEMPRESA"));
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto col = std::make_unique<TColFiliais>();
    for (; !q.Eof(); q.Next())
        col->PAdiciona(LeLinha(q));
    return col;
}

std::unique_ptr<TFiliais> TFiliaisDao::fRetornaWhere(const QString &vWhere)
{
    try {
        TQueryBdeDbExpress q(pConexao);
        q.SQL().setText(QStringLiteral("SELECT * FROM FILIAIS"));
        q.SQL().Add(vWhere);
        q.SQL().Add(QStringLiteral("Order by Filiais.CodEmpresa"));
        return PrimeiraLinha(q);
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao buscar filial.") + kCr + Rtl::ExceptionMessage(e));
    }
}

void TFiliaisDao::CarregaLista(const QString &pCampos, const QString &pCondicao, Db::TClientDataSet &pClient,
                               quint8 pOrdem)
{
    try {
        TQueryBdeDbExpress q(pConexao);
        q.SQL().setText(QStringLiteral("SELECT ") + pCampos + QStringLiteral(" FROM FILIAIS"));
        if (!pCondicao.isEmpty())
            q.SQL().Add(QStringLiteral(" WHERE ") + pCondicao);
        q.SQL().Add(pOrdem != 0 ? QStringLiteral("ORDER BY FILIAIS.CODEMPRESA")
                                : QStringLiteral("ORDER BY FILIAIS.NOMEEMPRESA"));
        if (pClient.Active()) {
            pClient.EmptyDataSet();
            pClient.ClearFields();
            pClient.FieldDefs().Clear();
            pClient.Close();
        }
        pClient.LoadFromQuery(q.DataSet());
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Não foi possível retornar os registros da tabela de filiais.") + kCr +
                             QStringLiteral("Motivo: ") + Rtl::ExceptionMessage(e));
    }
}

bool TFiliaisDao::FInsere(const TFiliais &vpObjFiliais)
{
    try {
        TQueryBdeDbExpress q(pConexao);
        q.SQL().setText(kInsert);
        const TFiliais &f = vpObjFiliais;
        ParametrosComuns(q, f);
        q.ParamByName("USUARIO_SMART_TEF").setAsString(f.UsuarioSmartTEF());
        q.ParamByName("SENHA_SMART_TEF").setAsString(f.SenhaSmartTEF());
        q.ParamByName("CHAVE_SMART_TEF").setAsString(f.ChaveSmartTEF());
        q.ParamByName("CAMINHO_LOGO_PRINCIPAL").Clear();
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("inserir"), kClasse, e);
    }
}

bool TFiliaisDao::FInsereColecao(const TColFiliais &vpColeFiliais)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(pConexao));
    for (const auto &f : vpColeFiliais)
        if (!FInsere(*f))
            return false;
    transacao.Commit();
    return true;
}

bool TFiliaisDao::FUpdate(const TFiliais &vpObjFiliais)
{
    try {
        TQueryBdeDbExpress q(pConexao);
        q.SQL().setText(kUpdate);
        ParametrosComuns(q, vpObjFiliais);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TFiliaisDao::FUpdateColecao(const TColFiliais &vpColeFiliais)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(pConexao));
    for (const auto &f : vpColeFiliais)
        if (!FUpdate(*f))
            return false;
    transacao.Commit();
    return true;
}

bool TFiliaisDao::FDeleta(const QString &pCodempresa)
{
    try {
        TQueryBdeDbExpress q(pConexao);
        q.SQL().setText(QStringLiteral("DELETE FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"));
        q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("apagar"), kClasse, e);
    }
}

QString TFiliaisDao::RetornaCampo(const QString &pCampo, const QString &pCodempresa)
{
    TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(
        QStringLiteral("SELECT FILIAIS.%1 FROM FILIAIS\rWHERE FILIAIS.CODEMPRESA = :CODEMPRESA").arg(pCampo));
    q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(pCampo).AsString();
}

QString TFiliaisDao::RetornaCgcFilial(const QString &pCodempresa)
{
    return RetornaCampo(QStringLiteral("CGC"), pCodempresa);
}

QString TFiliaisDao::retornaRegimeTributario(const QString &pCodEmpresa)
{
    return RetornaCampo(QStringLiteral("REGIMETRIBUTARIO"), pCodEmpresa);
}

QString TFiliaisDao::RetornaEstadoFilial(const QString &pCodempresa)
{
    return RetornaCampo(QStringLiteral("ESTADO"), pCodempresa);
}

bool TFiliaisDao::EmpresaEstaComRegimeEspecialValido(const QString &pCodempresa)
{
    try {
        const auto regime = URegimeEspecialDao::TRegimeEspecialDao(pConexao).FRetornaCodEmpresa(pCodempresa, QString());
        if (!regime || regime->CodRegimeEspecial().isEmpty())
            return false;
        const double hoje = Rtl::Date();
        return regime->PeriodoInicial() <= hoje && hoje <= regime->PeriodoFinal();
    } catch (Rtl::Exception &e) {
        e.setMessage(e.Message() + kCr + e.ClassName());
        throw;
    } catch (const std::exception &e) {
        throw Rtl::Exception(Rtl::ExceptionMessage(e) + kCr + Rtl::ExceptionClassName(e));
    }
}

bool TFiliaisDao::UpdateTokenAutoCenter(const TFiliais *pFilial)
{
    if (!pFilial)
        return false;
    try {
        TQueryBdeDbExpress q(pConexao);
        q.SQL().setText(QStringLiteral("UPDATE FILIAIS SET FILIAIS.TOKEN_AUTOCENTER = :TOKEN_AUTOCENTER\r"
                                       "WHERE FILIAIS.CODEMPRESA = :CODEMPRESA"));
        q.ParamByName("TOKEN_AUTOCENTER").setAsString(pFilial->Token_AutoCenter());
        q.ParamByName("CODEMPRESA").setAsString(pFilial->Codempresa());
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw Rtl::Exception(
            UFalhaDao::MensagemFalha(QStringLiteral("atualizar Token"), kClasse, Rtl::ExceptionMessage(e)));
    }
}

} // namespace UFiliaisDao
