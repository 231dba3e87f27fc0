#include "foundation/connection/Util.Conexao.h"
#include "foundation/registers/FilialBO.h"
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UEstados.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/registers/UFiliaisDao.h"
#include "platform/db/ClientDataSet.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using FilialBO::TFilialBO;
using TestSupport::MensagemDe;
using UFiliais::TColFiliais;
using UFiliais::TFiliais;
using UFiliaisDao::TFiliaisDao;

namespace {

// Columns a database of an older version may lack.
const char *const kColunasOpcionais[] = {"GERARETENCAOISS",
                                         "CST_PADRAO_SN",
                                         "CSOSN_PADRAO_SN",
                                         "UTILIZAPLOVANTCHECKOUT",
                                         "CODVERTICAL",
                                         "INDEXIGIBILIDADEISS",
                                         "INDINCENTIVOFISCAL",
                                         "TRANSITOJULGADO",
                                         "ORIGEMPROCESSOC111",
                                         "IDENTIFICACAOPROCESSOC111",
                                         "EXCESSO_SUBLIMITE_REC_BRUTA",
                                         "UTILIZAVAECF",
                                         "EMPRESA_EMISSAO_FISCAL_CAPS",
                                         "CLIENT_ID_CAPS",
                                         "CARACTERISTICA_TRIBUTARIA",
                                         "LOGO_PRINCIPAL",
                                         "FRASEISSDIGITAL",
                                         "SENHAISSDIGITAL",
                                         "TOKEN_AUTOCENTER",
                                         "ICMSINCIDESOBREDIFAL",
                                         "ENVXML_DATA_ULT_DISPARO",
                                         "ENVXML_USUARIO_DISPARO",
                                         "ENVXML_EMPROCESSAMENTO",
                                         "USUARIO_SMART_TEF",
                                         "SENHA_SMART_TEF",
                                         "CHAVE_SMART_TEF"};

// A record with a distinct value in every written property.
std::shared_ptr<TFiliais> FilialCompleta()
{
    auto f = std::make_shared<TFiliais>();
    f->setCodempresa(QStringLiteral("1"));
    f->setNomeempresa(QStringLiteral("NOM2"));
    f->setCgc(QStringLiteral("CGC3"));
    f->setInscest(QStringLiteral("INS4"));
    f->setEndereco(QStringLiteral("END5"));
    f->setBairro(QStringLiteral("BAI6"));
    f->setEstado(QStringLiteral("7"));
    f->setCep(QStringLiteral("CEP8"));
    f->setCodcidade(QStringLiteral("COD9"));
    f->setRazaosocial(QStringLiteral("RAZ10"));
    f->setTelefone(QStringLiteral("TEL11"));
    f->setMascaractb(QStringLiteral("MAS12"));
    f->setAbertoinicio(Rtl::EncodeDateTime(2024, 2, 14, 13, 13, 31, 0));
    f->setAbertofim(Rtl::EncodeDateTime(2024, 3, 15, 14, 14, 38, 0));
    f->setLancinicio(Rtl::EncodeDateTime(2024, 4, 16, 15, 15, 45, 0));
    f->setLancfim(Rtl::EncodeDateTime(2024, 5, 17, 16, 16, 52, 0));
    f->setNumeroap(QStringLiteral("NUM17"));
    f->setDemonstraresucxa(QStringLiteral("Texto longo 18 com acentuação: ç, ã, é"));
    f->setSeriefiliais(QStringLiteral("19"));
    f->setAbertoinifisc(Rtl::EncodeDateTime(2024, 9, 21, 20, 20, 20, 0));
    f->setAbertofimfisc(Rtl::EncodeDateTime(2024, 10, 22, 21, 21, 27, 0));
    f->setEmail(QStringLiteral("EMA22"));
    f->setSeriesintegra(QStringLiteral("23"));
    f->setUsaripi(QStringLiteral("Ç"));
    f->setEspecienf(QStringLiteral("25"));
    f->setSeriesintegrad(QStringLiteral("26"));
    f->setRegistrojunta(QStringLiteral("REG27"));
    f->setOrdemlivroent(1028);
    f->setOrdemlivrosaida(1029);
    f->setOrdemlivroregicms(1030);
    f->setOrdemdiario(1031);
    f->setOrdemrazao(1032);
    f->setContador(QStringLiteral("CON33"));
    f->setCrc(QStringLiteral("CRC34"));
    f->setInscmunicipal(QStringLiteral("INS35"));
    f->setOrdemlivroentserv(1036);
    f->setObservacaonf(QStringLiteral("Texto longo 37 com acentuação: ç, ã, é"));
    f->setDadosadicnf(QStringLiteral("Texto longo 38 com acentuação: ç, ã, é"));
    f->setFilialativa(QStringLiteral("G"));
    f->setNire(QStringLiteral("NIR40"));
    f->setSocioprincipal(QStringLiteral("SOC41"));
    f->setCpfprincipal(QStringLiteral("CPF42"));
    f->setNomecontadorprincipal(QStringLiteral("NOM43"));
    f->setCrcprincipal(QStringLiteral("CRC44"));
    f->setGeraarqecf(QStringLiteral("E"));
    f->setCaminhotxtecf(QStringLiteral("CAM46"));
    f->setNumero(QStringLiteral("NUM47"));
    f->setComplemento(QStringLiteral("COM48"));
    f->setCodcnae(QStringLiteral("COD49"));
    f->setLogofilial(QStringLiteral("Texto longo 50 com acentuação: ç, ã, é"));
    f->setSeriefiliaisservico(QStringLiteral("51"));
    f->setCfopnotaseried(QStringLiteral("52"));
    f->setSigla(QStringLiteral("SIG53"));
    f->setCodcaps(1054);
    f->setFax(QStringLiteral("FAX55"));
    f->setCpfcontador(QStringLiteral("CPF56"));
    f->setCnpjcontador(QStringLiteral("CNP57"));
    f->setCepcontador(QStringLiteral("CEP58"));
    f->setEnderecocontador(QStringLiteral("END59"));
    f->setNumendcontador(QStringLiteral("NUM60"));
    f->setComplendcontador(QStringLiteral("COM61"));
    f->setBairrocontador(QStringLiteral("BAI62"));
    f->setFonecontador(QStringLiteral("FON63"));
    f->setFaxcontador(QStringLiteral("FAX64"));
    f->setEmailcontador(QStringLiteral("EMA65"));
    f->setCodcidadecontador(QStringLiteral("COD66"));
    f->setCod_filial_java(QStringLiteral("COD67"));
    f->setContaredutesouraria(1068);
    f->setRegimetributario(QStringLiteral("69"));
    f->setFormaapuracaolpresumido(1070);
    f->setVersion(Rtl::EncodeDateTime(2024, 12, 16, 23, 11, 17, 0));
    f->setIdfilialjava(1072);
    f->setCadEspInss_Cei(QStringLiteral("CAD73"));
    f->setGeraRetencaoISS(1074);
    f->setCST_Padrao_SN(QStringLiteral("75"));
    f->setCSOSN_Padrao_SN(QStringLiteral("76"));
    f->setUtilizaplovantCheckout(1077);
    f->setCodVertical(1078);
    f->setTransitoJulgado(1079);
    f->setOrigemProcessoC111(1080);
    f->setIdentificacaoProcessoC111(QStringLiteral("IDE81"));
    f->setExcesso_Sublimite_Rec_Bruta(1082);
    f->setUtilizavaECF(1083);
    f->setEmpresa_Emissao_Fiscal_CAPS(1084);
    f->setClient_Id_CAPS(QStringLiteral("CLI85"));
    f->setCaracteristica_Tributaria(1086);
    f->setLogo_Principal(QStringLiteral("Texto longo 87 com acentuação: ç, ã, é"));
    f->setFraseISSDigital(QStringLiteral("FRA88"));
    f->setSenhaISSDigital(QStringLiteral("SEN89"));
    f->setToken_AutoCenter(QStringLiteral("TOK90"));
    f->setICMSIncideSobreDIFAL(1091);
    f->setEnvXML_Data_Ult_Disparo(Rtl::EncodeDateTime(2024, 9, 9, 20, 32, 44, 0));
    f->setEnvXML_Usuario_Disparo(QStringLiteral("ENV93"));
    f->setEnvXML_EmProcessamento(QStringLiteral("F"));
    f->setUsuarioSmartTEF(QStringLiteral("USU95"));
    f->setSenhaSmartTEF(QStringLiteral("SEN96"));
    f->setChaveSmartTEF(QStringLiteral("CHA97"));
    f->setCodempresa("01");
    f->setEstado("SP");
    f->setCodcidade("100");
    return f;
}

void ComparaGravados(const TFiliais &l, const TFiliais &e)
{
    EXPECT_EQ(l.Codempresa(), e.Codempresa()) << "Codempresa";
    EXPECT_EQ(l.Nomeempresa(), e.Nomeempresa()) << "Nomeempresa";
    EXPECT_EQ(l.Cgc(), e.Cgc()) << "Cgc";
    EXPECT_EQ(l.Inscest(), e.Inscest()) << "Inscest";
    EXPECT_EQ(l.Endereco(), e.Endereco()) << "Endereco";
    EXPECT_EQ(l.Bairro(), e.Bairro()) << "Bairro";
    EXPECT_EQ(l.Estado(), e.Estado()) << "Estado";
    EXPECT_EQ(l.Cep(), e.Cep()) << "Cep";
    EXPECT_EQ(l.Codcidade(), e.Codcidade()) << "Codcidade";
    EXPECT_EQ(l.Razaosocial(), e.Razaosocial()) << "Razaosocial";
    EXPECT_EQ(l.Telefone(), e.Telefone()) << "Telefone";
    EXPECT_EQ(l.Mascaractb(), e.Mascaractb()) << "Mascaractb";
    EXPECT_EQ(l.Abertoinicio(), e.Abertoinicio()) << "Abertoinicio";
    EXPECT_EQ(l.Abertofim(), e.Abertofim()) << "Abertofim";
    EXPECT_EQ(l.Lancinicio(), e.Lancinicio()) << "Lancinicio";
    EXPECT_EQ(l.Lancfim(), e.Lancfim()) << "Lancfim";
    EXPECT_EQ(l.Numeroap(), e.Numeroap()) << "Numeroap";
    EXPECT_EQ(l.Demonstraresucxa(), e.Demonstraresucxa()) << "Demonstraresucxa";
    EXPECT_EQ(l.Seriefiliais(), e.Seriefiliais()) << "Seriefiliais";
    EXPECT_EQ(l.Abertoinifisc(), e.Abertoinifisc()) << "Abertoinifisc";
    EXPECT_EQ(l.Abertofimfisc(), e.Abertofimfisc()) << "Abertofimfisc";
    EXPECT_EQ(l.Email(), e.Email()) << "Email";
    EXPECT_EQ(l.Seriesintegra(), e.Seriesintegra()) << "Seriesintegra";
    EXPECT_EQ(l.Usaripi(), e.Usaripi()) << "Usaripi";
    EXPECT_EQ(l.Especienf(), e.Especienf()) << "Especienf";
    EXPECT_EQ(l.Seriesintegrad(), e.Seriesintegrad()) << "Seriesintegrad";
    EXPECT_EQ(l.Registrojunta(), e.Registrojunta()) << "Registrojunta";
    EXPECT_EQ(l.Ordemlivroent(), e.Ordemlivroent()) << "Ordemlivroent";
    EXPECT_EQ(l.Ordemlivrosaida(), e.Ordemlivrosaida()) << "Ordemlivrosaida";
    EXPECT_EQ(l.Ordemlivroregicms(), e.Ordemlivroregicms()) << "Ordemlivroregicms";
    EXPECT_EQ(l.Ordemdiario(), e.Ordemdiario()) << "Ordemdiario";
    EXPECT_EQ(l.Ordemrazao(), e.Ordemrazao()) << "Ordemrazao";
    EXPECT_EQ(l.Contador(), e.Contador()) << "Contador";
    EXPECT_EQ(l.Crc(), e.Crc()) << "Crc";
    EXPECT_EQ(l.Inscmunicipal(), e.Inscmunicipal()) << "Inscmunicipal";
    EXPECT_EQ(l.Ordemlivroentserv(), e.Ordemlivroentserv()) << "Ordemlivroentserv";
    EXPECT_EQ(l.Observacaonf(), e.Observacaonf()) << "Observacaonf";
    EXPECT_EQ(l.Dadosadicnf(), e.Dadosadicnf()) << "Dadosadicnf";
    EXPECT_EQ(l.Filialativa(), e.Filialativa()) << "Filialativa";
    EXPECT_EQ(l.Nire(), e.Nire()) << "Nire";
    EXPECT_EQ(l.Socioprincipal(), e.Socioprincipal()) << "Socioprincipal";
    EXPECT_EQ(l.Cpfprincipal(), e.Cpfprincipal()) << "Cpfprincipal";
    EXPECT_EQ(l.Nomecontadorprincipal(), e.Nomecontadorprincipal()) << "Nomecontadorprincipal";
    EXPECT_EQ(l.Crcprincipal(), e.Crcprincipal()) << "Crcprincipal";
    EXPECT_EQ(l.Geraarqecf(), e.Geraarqecf()) << "Geraarqecf";
    EXPECT_EQ(l.Caminhotxtecf(), e.Caminhotxtecf()) << "Caminhotxtecf";
    EXPECT_EQ(l.Numero(), e.Numero()) << "Numero";
    EXPECT_EQ(l.Complemento(), e.Complemento()) << "Complemento";
    EXPECT_EQ(l.Codcnae(), e.Codcnae()) << "Codcnae";
    EXPECT_EQ(l.Logofilial(), e.Logofilial()) << "Logofilial";
    EXPECT_EQ(l.Seriefiliaisservico(), e.Seriefiliaisservico()) << "Seriefiliaisservico";
    EXPECT_EQ(l.Cfopnotaseried(), e.Cfopnotaseried()) << "Cfopnotaseried";
    EXPECT_EQ(l.Sigla(), e.Sigla()) << "Sigla";
    EXPECT_EQ(l.Codcaps(), e.Codcaps()) << "Codcaps";
    EXPECT_EQ(l.Fax(), e.Fax()) << "Fax";
    EXPECT_EQ(l.Cpfcontador(), e.Cpfcontador()) << "Cpfcontador";
    EXPECT_EQ(l.Cnpjcontador(), e.Cnpjcontador()) << "Cnpjcontador";
    EXPECT_EQ(l.Cepcontador(), e.Cepcontador()) << "Cepcontador";
    EXPECT_EQ(l.Enderecocontador(), e.Enderecocontador()) << "Enderecocontador";
    EXPECT_EQ(l.Numendcontador(), e.Numendcontador()) << "Numendcontador";
    EXPECT_EQ(l.Complendcontador(), e.Complendcontador()) << "Complendcontador";
    EXPECT_EQ(l.Bairrocontador(), e.Bairrocontador()) << "Bairrocontador";
    EXPECT_EQ(l.Fonecontador(), e.Fonecontador()) << "Fonecontador";
    EXPECT_EQ(l.Faxcontador(), e.Faxcontador()) << "Faxcontador";
    EXPECT_EQ(l.Emailcontador(), e.Emailcontador()) << "Emailcontador";
    EXPECT_EQ(l.Codcidadecontador(), e.Codcidadecontador()) << "Codcidadecontador";
    EXPECT_EQ(l.Cod_filial_java(), e.Cod_filial_java()) << "Cod_filial_java";
    EXPECT_EQ(l.Contaredutesouraria(), e.Contaredutesouraria()) << "Contaredutesouraria";
    EXPECT_EQ(l.Regimetributario(), e.Regimetributario()) << "Regimetributario";
    EXPECT_EQ(l.Formaapuracaolpresumido(), e.Formaapuracaolpresumido()) << "Formaapuracaolpresumido";
    EXPECT_EQ(l.Version(), e.Version()) << "Version";
    EXPECT_EQ(l.Idfilialjava(), e.Idfilialjava()) << "Idfilialjava";
    EXPECT_EQ(l.CadEspInss_Cei(), e.CadEspInss_Cei()) << "CadEspInss_Cei";
    EXPECT_EQ(l.GeraRetencaoISS(), e.GeraRetencaoISS()) << "GeraRetencaoISS";
    EXPECT_EQ(l.CST_Padrao_SN(), e.CST_Padrao_SN()) << "CST_Padrao_SN";
    EXPECT_EQ(l.CSOSN_Padrao_SN(), e.CSOSN_Padrao_SN()) << "CSOSN_Padrao_SN";
    EXPECT_EQ(l.UtilizaplovantCheckout(), e.UtilizaplovantCheckout()) << "UtilizaplovantCheckout";
    EXPECT_EQ(l.CodVertical(), e.CodVertical()) << "CodVertical";
    EXPECT_EQ(l.TransitoJulgado(), e.TransitoJulgado()) << "TransitoJulgado";
    EXPECT_EQ(l.OrigemProcessoC111(), e.OrigemProcessoC111()) << "OrigemProcessoC111";
    EXPECT_EQ(l.IdentificacaoProcessoC111(), e.IdentificacaoProcessoC111()) << "IdentificacaoProcessoC111";
    EXPECT_EQ(l.Excesso_Sublimite_Rec_Bruta(), e.Excesso_Sublimite_Rec_Bruta()) << "Excesso_Sublimite_Rec_Bruta";
    EXPECT_EQ(l.UtilizavaECF(), e.UtilizavaECF()) << "UtilizavaECF";
    EXPECT_EQ(l.Empresa_Emissao_Fiscal_CAPS(), e.Empresa_Emissao_Fiscal_CAPS()) << "Empresa_Emissao_Fiscal_CAPS";
    EXPECT_EQ(l.Client_Id_CAPS(), e.Client_Id_CAPS()) << "Client_Id_CAPS";
    EXPECT_EQ(l.Caracteristica_Tributaria(), e.Caracteristica_Tributaria()) << "Caracteristica_Tributaria";
    EXPECT_EQ(l.Logo_Principal(), e.Logo_Principal()) << "Logo_Principal";
    EXPECT_EQ(l.FraseISSDigital(), e.FraseISSDigital()) << "FraseISSDigital";
    EXPECT_EQ(l.SenhaISSDigital(), e.SenhaISSDigital()) << "SenhaISSDigital";
    EXPECT_EQ(l.Token_AutoCenter(), e.Token_AutoCenter()) << "Token_AutoCenter";
    EXPECT_EQ(l.ICMSIncideSobreDIFAL(), e.ICMSIncideSobreDIFAL()) << "ICMSIncideSobreDIFAL";
    EXPECT_EQ(l.EnvXML_Data_Ult_Disparo(), e.EnvXML_Data_Ult_Disparo()) << "EnvXML_Data_Ult_Disparo";
    EXPECT_EQ(l.EnvXML_Usuario_Disparo(), e.EnvXML_Usuario_Disparo()) << "EnvXML_Usuario_Disparo";
    EXPECT_EQ(l.EnvXML_EmProcessamento(), e.EnvXML_EmProcessamento()) << "EnvXML_EmProcessamento";
    EXPECT_EQ(l.UsuarioSmartTEF(), e.UsuarioSmartTEF()) << "UsuarioSmartTEF";
    EXPECT_EQ(l.SenhaSmartTEF(), e.SenhaSmartTEF()) << "SenhaSmartTEF";
    EXPECT_EQ(l.ChaveSmartTEF(), e.ChaveSmartTEF()) << "ChaveSmartTEF";
}

class FiliaisTest : public TestSupport::TSessaoTest {
protected:
    void SetUp() override
    {
        TSessaoTest::SetUp();
        Conn().ExecSQL("insert into CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "values ('100', 'CAMPINAS', 'SP', '3509502')");
        Conn().ExecSQL("insert into ESTADOS (ESTADO, ALIQICM) values ('SP', 18)");
    }
    static std::shared_ptr<TFiliais> Filial(const QString &cod, const QString &nome = QStringLiteral("LOJA"))
    {
        auto f = std::make_shared<TFiliais>();
        f->setCodempresa(cod);
        f->setNomeempresa(nome);
        f->setEstado("SP");
        f->setCodcidade("100");
        return f;
    }
    void Insere(std::initializer_list<std::shared_ptr<TFiliais>> filiais)
    {
        TColFiliais col;
        for (const auto &f : filiais)
            col.PAdiciona(f);
        ASSERT_TRUE(TFiliaisDao(&Conn()).FInsereColecao(col));
    }
    QVariant Coluna(const QString &coluna, const QString &cod)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral("select %1 from FILIAIS where CODEMPRESA = '%2'").arg(coluna, cod));
        q.Open();
        return q.Fields(0).AsVariant();
    }
    void Regime(const QString &empresa, Rtl::TDateTime ini, Rtl::TDateTime fim, const QString &codigo = "RE")
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("insert into REGIMEESPECIAL (ID, CODEMPRESA, CODREGIMEESPECIAL, PERIODOINICIAL, "
                        "PERIODOFINAL, TIPO) values (gen_id(GEN_REGIMEESPECIAL, 1), :E, :C, :I, :F, 1)");
        q.ParamByName("E").setAsString(empresa);
        q.ParamByName("C").setAsString(codigo);
        q.ParamByName("I").setAsDate(ini);
        q.ParamByName("F").setAsDate(fim);
        q.ExecSQL();
    }
    static QStringList Codigos(const TColFiliais *col)
    {
        QStringList l;
        if (col)
            for (const auto &f : *col)
                l << f->Codempresa();
        return l;
    }
};

} // namespace

TEST(FiliaisRecord, NewRecordDefaultsAndCopies)
{
    TFiliais f;
    EXPECT_TRUE(f.Codempresa().isEmpty());
    EXPECT_EQ(f.Ordemdiario(), 0);
    EXPECT_EQ(f.Version(), 0);
    EXPECT_EQ(f.Caracteristica_Tributaria(), 99);
    ASSERT_NE(f.Cidade(), nullptr);
    ASSERT_NE(f.UF(), nullptr);
    EXPECT_TRUE(f.Cidade()->Cidade().isEmpty());
    EXPECT_TRUE(f.UF()->Estado().isEmpty());

    f.Cidade()->setCidade("CAMPINAS");
    f.setCgc("123");
    TFiliais copia(f);
    copia.Cidade()->setCidade("OUTRA");
    EXPECT_EQ(copia.Cgc(), "123");
    EXPECT_EQ(f.Cidade()->Cidade(), "CAMPINAS");
    f.setUF(nullptr);
    copia = f;
    EXPECT_EQ(copia.UF(), nullptr);
    EXPECT_EQ(copia.Cidade()->Cidade(), "CAMPINAS");
}

TEST(FiliaisRecord, ListFindsTheExactCode)
{
    TColFiliais col;
    for (const char *cod : {"01", "1", "01"}) {
        auto f = std::make_shared<TFiliais>();
        f->setCodempresa(cod);
        col.PAdiciona(f);
    }
    EXPECT_EQ(col.FRetorna(QStringLiteral("01")), col.FRetorna(0));
    EXPECT_EQ(col.FRetorna(QStringLiteral("1")), col.FRetorna(1));
    EXPECT_EQ(col.FRetorna(QStringLiteral(" 1")), nullptr);
    EXPECT_EQ(col.FRetorna(QStringLiteral("")), nullptr);
}

TEST(FiliaisRecord, PublishedPropertiesServeGenericCode)
{
    const Rtl::TClassInfo &info = TFiliais::StaticClass();
    const auto &props = info.Properties();
    ASSERT_EQ(props.size(), 101u);
    EXPECT_STREQ(props.front()->Name, "Codempresa");
    EXPECT_STREQ(props[6]->Name, "Cidade");
    EXPECT_EQ(props[6]->Kind, Rtl::TPropKind::pkClass);
    EXPECT_STREQ(props.back()->Name, "ChaveSmartTEF");
    EXPECT_EQ(info.FindProperty(u"uf")->Kind, Rtl::TPropKind::pkClass);
    EXPECT_EQ(info.FindProperty(u"Version")->Kind, Rtl::TPropKind::pkDateTime);
    EXPECT_EQ(info.FindProperty(u"Caracteristica_Tributaria")->Kind, Rtl::TPropKind::pkInteger);

    // A blank instance runs none of the defaults of a new record.
    const auto blank = std::dynamic_pointer_cast<TFiliais>(info.Create());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->Caracteristica_Tributaria(), 0);
    EXPECT_EQ(blank->Cidade(), nullptr);
    EXPECT_EQ(blank->UF(), nullptr);

    // Copying every property through the table reproduces the record.
    const auto f = FilialCompleta();
    for (const Rtl::TPropInfo *p : props)
        if (p->Writable())
            Rtl::SetPropValue(*blank, *p, Rtl::GetPropValue(*f, *p));
    ComparaGravados(*blank, *f);
    EXPECT_EQ(blank->Cidade(), f->Cidade());
}

TEST_F(FiliaisTest, EveryWrittenColumnReadsBack)
{
    TFiliaisDao dao(&Conn());
    const auto f = FilialCompleta();
    ASSERT_TRUE(dao.FInsere(*f));
    auto l = dao.FRetorna("01");
    ASSERT_NE(l, nullptr);
    ComparaGravados(*l, *f);
    ASSERT_NE(l->Cidade(), nullptr);
    EXPECT_EQ(l->Cidade()->Cidade(), "CAMPINAS");
    EXPECT_EQ(l->Cidade()->Codmunicipio(), "3509502");
    ASSERT_NE(l->UF(), nullptr);
    EXPECT_DOUBLE_EQ(l->UF()->Aliqicm(), 18);
    EXPECT_EQ(Coluna("CIDADE", "01").toString(), ""); // the new record's city object has no name
    EXPECT_TRUE(Coluna("CAMINHO_LOGO_PRINCIPAL", "01").isNull());

    // The update writes every column again from the record that was read, city name included.
    auto g = FilialCompleta();
    g->setNomeempresa("OUTRO NOME");
    g->setAbertoinicio(Rtl::EncodeDateTime(2025, 2, 3, 23, 59, 58, 0));
    g->setVersion(Rtl::EncodeDateTime(2025, 2, 3, 8, 30, 0, 0));
    g->setCaracteristica_Tributaria(5);
    g->setObservacaonf("Observação alterada");
    g->setCidade(std::make_unique<UCidades::TCidades>(*l->Cidade()));
    ASSERT_TRUE(dao.FUpdate(*g));
    l = dao.FRetorna("01");
    ComparaGravados(*l, *g);
    EXPECT_EQ(Coluna("CIDADE", "01").toString(), "CAMPINAS");
}

TEST_F(FiliaisTest, DatesKeepTheirTimeOfDay)
{
    auto f = Filial("01");
    const Rtl::TDateTime momento = Rtl::EncodeDateTime(2024, 5, 17, 14, 35, 10, 0);
    f->setVersion(momento);
    f->setEnvXML_Data_Ult_Disparo(momento);
    f->setLancfim(momento);
    TFiliaisDao dao(&Conn());
    ASSERT_TRUE(dao.FInsere(*f));
    auto l = dao.FRetorna("01");
    EXPECT_EQ(l->Version(), momento);
    EXPECT_EQ(l->EnvXML_Data_Ult_Disparo(), momento);
    EXPECT_EQ(l->Lancfim(), momento);
    const Rtl::TDateTime outro = Rtl::EncodeDateTime(2024, 5, 18, 9, 1, 2, 0);
    l->setVersion(outro);
    ASSERT_TRUE(dao.FUpdate(*l));
    EXPECT_EQ(dao.FRetorna("01")->Version(), outro);
}

TEST_F(FiliaisTest, UnknownCityOrStateGivesNoObjectAndAnEmptyCityName)
{
    auto f = Filial("01");
    f->setCodcidade("999");
    f->setEstado("XX");
    TFiliaisDao dao(&Conn());
    ASSERT_TRUE(dao.FInsere(*f));
    auto l = dao.FRetorna("01");
    EXPECT_EQ(l->Cidade(), nullptr);
    EXPECT_EQ(l->UF(), nullptr);
    Conn().ExecSQL("update FILIAIS set CIDADE = 'ANTIGA'");
    ASSERT_TRUE(dao.FUpdate(*l));
    EXPECT_EQ(Coluna("CIDADE", "01").toString(), "");
}

TEST_F(FiliaisTest, OlderDatabaseWithoutTheOptionalColumns)
{
    Insere({Filial("01")});
    Conn().ExecSQL("update FILIAIS set CARACTERISTICA_TRIBUTARIA = 3, GERARETENCAOISS = 1");
    for (const char *c : kColunasOpcionais)
        Conn().ExecSQL(QStringLiteral("alter table FILIAIS drop %1").arg(QLatin1String(c)));
    auto l = TFiliaisDao(&Conn()).FRetorna("01");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Nomeempresa(), "LOJA");
    EXPECT_EQ(l->Caracteristica_Tributaria(), 99);
    EXPECT_EQ(l->GeraRetencaoISS(), 0);
    EXPECT_TRUE(l->Token_AutoCenter().isEmpty());
    EXPECT_EQ(l->EnvXML_Data_Ult_Disparo(), 0);
}

TEST_F(FiliaisTest, UpdateLeavesTheInsertOnlyAndReadOnlyColumns)
{
    auto f = Filial("01");
    f->setUsuarioSmartTEF("usuario");
    f->setSenhaSmartTEF("senha");
    f->setChaveSmartTEF("chave");
    TFiliaisDao dao(&Conn());
    ASSERT_TRUE(dao.FInsere(*f));
    Conn().ExecSQL("update FILIAIS set INDEXIGIBILIDADEISS = '3', INDINCENTIVOFISCAL = 'x', "
                   "CAMINHO_LOGO_PRINCIPAL = 'c:\\logo.bmp'");
    auto l = dao.FRetorna("01");
    EXPECT_EQ(l->INDEXIGIBILIDADEISS(), 3);
    EXPECT_EQ(l->INDINCENTIVOFISCAL(), 0);
    EXPECT_EQ(l->SenhaSmartTEF(), "senha");

    l->setUsuarioSmartTEF("outro");
    l->setSenhaSmartTEF("outra");
    l->setChaveSmartTEF("outra");
    l->setINDEXIGIBILIDADEISS(6);
    l->setINDINCENTIVOFISCAL(1);
    l->setNomeempresa("NOVO");
    ASSERT_TRUE(dao.FUpdate(*l));
    EXPECT_EQ(Coluna("NOMEEMPRESA", "01").toString(), "NOVO");
    EXPECT_EQ(Coluna("USUARIO_SMART_TEF", "01").toString(), "usuario");
    EXPECT_EQ(Coluna("SENHA_SMART_TEF", "01").toString(), "senha");
    EXPECT_EQ(Coluna("CHAVE_SMART_TEF", "01").toString(), "chave");
    EXPECT_EQ(Coluna("INDEXIGIBILIDADEISS", "01").toString(), "3");
    EXPECT_EQ(Coluna("INDINCENTIVOFISCAL", "01").toString(), "x");
    EXPECT_EQ(Coluna("CAMINHO_LOGO_PRINCIPAL", "01").toString(), "c:\\logo.bmp");
}

TEST_F(FiliaisTest, ListsConditionsAndSingleColumns)
{
    TFiliaisDao dao(&Conn());
    EXPECT_EQ(dao.FRetornaColecao(), nullptr);
    auto b = Filial("02", "BETA");
    b->setCgc("11222333000181");
    b->setRegimetributario("S");
    Insere({Filial("10", "ALFA"), b, Filial("01", "GAMA")});

    EXPECT_EQ(Codigos(dao.FRetornaColecao().get()), QStringList({"01", "02", "10"}));
    EXPECT_EQ(Codigos(dao.FRetornaColecao("", "NOMEEMPRESA").get()), QStringList({"10", "02", "01"}));
    EXPECT_EQ(Codigos(dao.FRetornaColecao("CODEMPRESA <> '02'", "").get()), QStringList({"01", "10"}));
    EXPECT_EQ(dao.FRetornaColecao("CODEMPRESA = '99'"), nullptr);
    const auto col = dao.FRetornaColecao();
    ASSERT_NE(col->FRetorna(QStringLiteral("02")), nullptr);
    EXPECT_EQ(col->FRetorna(QStringLiteral("02"))->Nomeempresa(), "BETA");

    EXPECT_EQ(dao.fRetornaWhere("where NOMEEMPRESA = 'BETA'")->Codempresa(), "02");
    EXPECT_EQ(dao.fRetornaWhere("where CODEMPRESA > '00'")->Codempresa(), "01");
    EXPECT_EQ(dao.fRetornaWhere("where 1 = 0"), nullptr);
    const QString m = MensagemDe([&] { dao.fRetornaWhere("where COLUNA_QUE_NAO_EXISTE = 1"); });
    EXPECT_TRUE(m.startsWith("Erro ao buscar filial.\r")) << m.toStdString();
    EXPECT_GT(m.size(), 24);

    EXPECT_EQ(dao.RetornaCgcFilial("02"), "11222333000181");
    EXPECT_EQ(dao.retornaRegimeTributario("02"), "S");
    EXPECT_EQ(dao.RetornaEstadoFilial("02"), "SP");
    EXPECT_EQ(dao.RetornaCgcFilial("99"), "");
    EXPECT_EQ(dao.retornaRegimeTributario("99"), "");
    EXPECT_EQ(dao.RetornaEstadoFilial("99"), "");

    EXPECT_TRUE(dao.FDeleta("10"));
    EXPECT_FALSE(dao.FDeleta("10"));
    EXPECT_EQ(dao.FRetorna("10"), nullptr);
}

TEST_F(FiliaisTest, CollectionWritesAreAllOrNothing)
{
    TFiliaisDao dao(&Conn());
    EXPECT_TRUE(dao.FInsereColecao(TColFiliais()));
    Insere({Filial("01"), Filial("03")});
    TColFiliais col;
    for (const char *cod : {"01", "02", "03"})
        col.PAdiciona(Filial(cod, "ALTERADA"));
    // "02" changes no row: the collection answers false and takes back the change of "01".
    EXPECT_FALSE(dao.FUpdateColecao(col));
    EXPECT_EQ(dao.FRetorna("01")->Nomeempresa(), "LOJA");
    EXPECT_EQ(dao.FRetorna("03")->Nomeempresa(), "LOJA");
    EXPECT_EQ(dao.FRetorna("02"), nullptr);
}

TEST_F(FiliaisTest, AutoCenterTokenAlone)
{
    Insere({Filial("01")});
    auto f = Filial("01", "NOME QUE NAO VAI");
    f->setToken_AutoCenter("tok-123");
    TFiliaisDao dao(&Conn());
    EXPECT_FALSE(dao.UpdateTokenAutoCenter(nullptr));
    EXPECT_TRUE(dao.UpdateTokenAutoCenter(f.get()));
    EXPECT_EQ(Coluna("TOKEN_AUTOCENTER", "01").toString(), "tok-123");
    EXPECT_EQ(Coluna("NOMEEMPRESA", "01").toString(), "LOJA");
    EXPECT_FALSE(TFilialBO::getInstancia().AtualizaTokenAutoCenter(nullptr));
    EXPECT_FALSE(dao.UpdateTokenAutoCenter(Filial("99").get())); // no such company: nothing changed
}

TEST_F(FiliaisTest, WriteFailuresCarryTheSystemsTexts)
{
    TFiliaisDao dao(&Conn());
    Insere({Filial("01")});
    QString m = MensagemDe([&] { dao.FInsere(*Filial("01", "DUPLICADA")); });
    EXPECT_TRUE(m.startsWith("Ocorreu um erro ao tentar inserir os dados da TFiliaisDao.\rMotivo: "))
        << m.toStdString();
    EXPECT_EQ(dao.FRetorna("01")->Nomeempresa(), "LOJA");

    Conn().ExecSQL("drop table FILIAIS");
    const struct {
        std::function<void()> Acao;
        QString Inicio;
    } casos[] = {
        {[&] { dao.FUpdate(*Filial("01")); }, "Ocorreu um erro ao tentar atualizar os dados da TFiliaisDao.\rMotivo: "},
        {[&] { dao.FDeleta("01"); }, "Ocorreu um erro ao tentar apagar os dados da TFiliaisDao.\rMotivo: "},
        {[&] { dao.UpdateTokenAutoCenter(Filial("01").get()); },
         "Ocorreu um erro ao tentar atualizar Token da TFiliaisDao.\rMotivo: "},
        {[&] { TFilialBO::getInstancia().AtualizaTokenAutoCenter(Filial("01").get()); },
         "Falha ao atualizar Token da filial Ocorreu um erro ao tentar atualizar Token da TFiliaisDao.\rMotivo: "},
        {[&] { TFilialBO::getInstancia().RetornaFilial("01"); }, "Falha ao buscar dados da Filial \"01\".\r"},
        {[&] { TFilialBO::getInstancia().RetornaCgcFilial("01"); }, "Falha ao buscar dados da Filial \"01\".\r"},
        {[&] { TFilialBO::getInstancia().retornaRegimeTributario("01"); },
         "Falha ao buscar dados do regime tributário da Filial \"01\".\r"},
        {[&] { TFilialBO::getInstancia().RetornaListaFiliais(); }, "Falha ao buscar lista de filiais.\r"},
    };
    for (const auto &c : casos) {
        m = MensagemDe(c.Acao);
        EXPECT_TRUE(m.startsWith(c.Inicio)) << m.toStdString();
        EXPECT_GT(m.size(), c.Inicio.size()) << m.toStdString();
    }
    EXPECT_THROW(dao.FRetorna("01"), Db::EDatabaseError);
    EXPECT_THROW(dao.FRetornaColecao(), Db::EDatabaseError);
}

TEST_F(FiliaisTest, SpecialRegimeInForceToday)
{
    const Rtl::TDateTime hoje = Rtl::Date();
    const struct {
        const char *Empresa;
        double Inicio, Fim; // days from today
        const char *Codigo;
        bool EmVigor;
    } casos[] = {
        {"01", -1, 1, "RE", true}, {"02", -10, -1, "RE", false}, {"03", 1, 10, "RE", false},
        {"04", 0, 0, "RE", true},  {"05", -1, 1, "", false},
    };
    for (const auto &c : casos)
        Regime(c.Empresa, hoje + c.Inicio, hoje + c.Fim, c.Codigo);
    TFiliaisDao dao(&Conn());
    for (const auto &c : casos) {
        EXPECT_EQ(dao.EmpresaEstaComRegimeEspecialValido(c.Empresa), c.EmVigor) << c.Empresa;
        EXPECT_EQ(TFilialBO::getInstancia().EmpresaEstaComRegimeEspecialValido(c.Empresa), c.EmVigor) << c.Empresa;
    }
    EXPECT_FALSE(dao.EmpresaEstaComRegimeEspecialValido("09"));

    Conn().ExecSQL("drop table REGIMEESPECIAL");
    const QString m = MensagemDe([&] { TFilialBO::getInstancia().EmpresaEstaComRegimeEspecialValido("01"); });
    EXPECT_TRUE(m.startsWith("Falha ao consultar se a filial tem regime especial.\"\r")) << m.toStdString();
    EXPECT_TRUE(m.endsWith("\rEDatabaseError")) << m.toStdString();
}

TEST_F(FiliaisTest, CrtCodeForCte)
{
    const struct {
        const char *Empresa;
        const char *Regime;
        int Excesso;
        const char *Crt;
    } casos[] = {
        {"01", "S", 0, "1"}, {"02", " S ", 1, "2"}, {"03", "s", 0, "3"}, {"04", "R", 1, "3"},
        {"05", "", 0, "3"},  {"06", "N", 0, "3"},   {"07", "S", 2, "1"},
    };
    for (const auto &c : casos) {
        auto f = Filial(c.Empresa);
        f->setRegimetributario(c.Regime);
        f->setExcesso_Sublimite_Rec_Bruta(c.Excesso);
        Insere({f});
    }
    auto &bo = TFilialBO::getInstancia();
    for (const auto &c : casos)
        EXPECT_EQ(bo.RetornaCRTCTe(c.Empresa), c.Crt) << c.Empresa;
    EXPECT_EQ(bo.RetornaCRTCTe("99"), "3");
}

TEST_F(FiliaisTest, DocumentChecks)
{
    auto &bo = TFilialBO::getInstancia();
    TFiliais f;
    f.setCgc("11222333000181");
    f.setEstado("SP");
    f.setInscest("110042490114");
    EXPECT_TRUE(bo.ValidaCPFCNPJ(f));
    EXPECT_TRUE(bo.ValidaInscESt(f));
    f.setCgc("11222333000182");
    f.setInscest("110042490115");
    EXPECT_FALSE(bo.ValidaCPFCNPJ(f));
    EXPECT_FALSE(bo.ValidaInscESt(f));
    f.setCgc("11.222.333/0001-81");
    EXPECT_FALSE(bo.ValidaCPFCNPJ(f));
    f.setInscest("ISENTO");
    EXPECT_TRUE(bo.ValidaInscESt(f));
}

TEST_F(FiliaisTest, OneDigitCompanyCodeCheck)
{
    auto &bo = TFilialBO::getInstancia();
    Ui::TScriptedAnswerer respostas;
    EXPECT_TRUE(bo.ValidaQtdeDigitoFiliais());
    EXPECT_EQ(respostas.Count(), 0);

    Insere({Filial("01", "MATRIZ"), Filial("10", "LOJA D'ÁGUA")});
    EXPECT_FALSE(bo.ValidaQtdeDigitoFiliais());
    ASSERT_EQ(respostas.Count(), 1);
    const auto d = respostas.Dialogs().front();
    EXPECT_EQ(d.Type, Ui::TMsgDlgType::mtInformation);
    EXPECT_EQ(d.Text,
              QStringLiteral("Foi selecionada a opção de usar código de empresa de 1 dígito mas, no entanto, "
                             "a filial \"'10' 'LOJA D''ÁGUA'\" possui um código de  dois dígitos.\r\n"
                             "Não será viável realizar cadastros de produtos novos até que este problema "
                             "esteja sanado.\r\nFavor, entrar em contato com o suporte técnico."));

    respostas.Clear();
    Insere({Filial("2", "UM DIGITO"), Filial("05", "OK")});
    EXPECT_FALSE(bo.ValidaQtdeDigitoFiliais());
    ASSERT_EQ(respostas.Count(), 2);
    EXPECT_TRUE(respostas.Dialogs()[0].Text.contains("'10'"));
    EXPECT_TRUE(respostas.Dialogs()[1].Text.contains("'2' 'UM DIGITO'"));
}

TEST_F(FiliaisTest, BusinessObjectReadsOnTheSharedConnection)
{
    Insere({Filial("01", "MATRIZ"), Filial("02", "FILIAL")});
    auto &bo = TFilialBO::getInstancia();
    EXPECT_EQ(bo.RetornaFilial("02")->Nomeempresa(), "FILIAL");
    EXPECT_EQ(bo.RetornaFilial("03"), nullptr);
    EXPECT_EQ(Codigos(bo.RetornaListaFiliais().get()), QStringList({"01", "02"}));
    EXPECT_EQ(Codigos(bo.RetornaListaFiliais("NOMEEMPRESA = 'MATRIZ'", "").get()), QStringList({"01"}));
    EXPECT_EQ(bo.RetornaListaFiliais("1 = 0", ""), nullptr);
}

TEST_F(FiliaisTest, CarregaListaLoadsTheChosenColumns)
{
    Insere({Filial("10", "ALFA"), Filial("02", "BETA"), Filial("01", "GAMA")});
    TFiliaisDao dao(&Conn());
    Db::TClientDataSet client;
    const auto codigos = [&client] {
        QStringList l;
        for (client.First(); !client.Eof(); client.Next())
            l << client.FieldByName("CODEMPRESA").AsString();
        return l;
    };

    dao.CarregaLista("CODEMPRESA, NOMEEMPRESA", "", client, 1);
    ASSERT_EQ(client.FieldCount(), 2);
    EXPECT_EQ(client.Fields(1).FieldName(), "NOMEEMPRESA");
    EXPECT_EQ(codigos(), QStringList({"01", "02", "10"}));

    // Reloading an open dataset: other columns, a condition, the order by name.
    dao.CarregaLista("FILIAIS.CODEMPRESA", "NOMEEMPRESA <> 'BETA'", client, 0);
    EXPECT_EQ(client.FieldCount(), 1);
    EXPECT_EQ(codigos(), QStringList({"10", "01"}));
    dao.CarregaLista("*", "CODEMPRESA = '99'", client, 1);
    EXPECT_TRUE(client.Active());
    EXPECT_TRUE(client.IsEmpty());
    EXPECT_TRUE(client.FindField("CGC").has_value());

    const QString m = MensagemDe([&] { dao.CarregaLista("COLUNA_QUE_NAO_EXISTE", "", client, 0); });
    EXPECT_TRUE(m.startsWith("Não foi possível retornar os registros da tabela de filiais.\rMotivo: "))
        << m.toStdString();
    EXPECT_TRUE(m.contains("COLUNA_QUE_NAO_EXISTE")) << m.toStdString();
}
