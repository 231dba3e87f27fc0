/* Product types. */
CREATE TABLE TIPODEPRODUTO (
    CODTIPOPRODUTO                  VARCHAR(10) NOT NULL,
    DESCRICAO                       VARCHAR(60),
    CONSTRAINT PK_TIPODEPRODUTO PRIMARY KEY (CODTIPOPRODUTO)
);

/* Market segments; a customer's segment chooses taxations of a tax profile. */
CREATE TABLE CADSEGM (
    CODSEGMENTO                     VARCHAR(10) NOT NULL,
    DESCRICAO                       VARCHAR(60),
    RETEMPISCOFINS                  VARCHAR(1),
    CONSTRAINT PK_CADSEGM PRIMARY KEY (CODSEGMENTO)
);

/* ICMS situation codes of companies under the Simples Nacional regime. */
CREATE TABLE CSOSN (
    CODCSOSN                        VARCHAR(4) NOT NULL,
    DESCRICAO                       VARCHAR(255),
    CONSTRAINT PK_CSOSN PRIMARY KEY (CODCSOSN)
);

/* The CFOPs each CSOSN may be used with. */
CREATE TABLE CSOSN_CFOP (
    CSOSN                           VARCHAR(4) NOT NULL,
    CFOP                            VARCHAR(4) NOT NULL,
    CONSTRAINT PK_CSOSN_CFOP PRIMARY KEY (CSOSN, CFOP)
);

/* ICMS tax situations, as the back office sends them. */
CREATE TABLE CST (
    CODTRIBUT                       VARCHAR(3) NOT NULL,
    TIPOICMSDAPI                    VARCHAR(2),
    ISENTOOUTRAS                    VARCHAR(1),
    TIPOICMSDAPISAIDA               VARCHAR(2),
    VERSION                         DATE,
    IDCSTJAVA                       INTEGER,
    NAOGERACREDITOICMS              VARCHAR(1),
    CONSTRAINT PK_CST PRIMARY KEY (CODTRIBUT)
);

/* IPI tax situations. */
CREATE TABLE CST_IPI (
    CODCSTIPI                       VARCHAR(2) NOT NULL,
    DESCRICAO                       VARCHAR(255),
    CONSTRAINT PK_CST_IPI PRIMARY KEY (CODCSTIPI)
);

/* Fiscal operation codes and the switches attached to each. */
CREATE TABLE CFOP (
    CFOP                            VARCHAR(4) NOT NULL,
    DESCRICAO                       VARCHAR(255),
    ENTRADASAIDA                    INTEGER,
    PROCEDENCIA                     INTEGER,
    CODDAPI                         VARCHAR(10),
    GERARECEBERCFOP                 VARCHAR(1),
    NAOCALCPRECOCUSTOENTRADA        INTEGER,
    NAOGERADIFAL                    INTEGER,
    CFOPPADRAOENTRADA               VARCHAR(4),
    CONSTRAINT PK_CFOP PRIMARY KEY (CFOP)
);

/* Fiscal classifications: an NCM with its IPI rate and PIS/COFINS reporting codes. */
CREATE TABLE CLASFISC (
    CODCLASFIS                      VARCHAR(4) NOT NULL,
    CODNBM                          VARCHAR(20),
    ALIQIPI                         INTEGER,
    PISCONFRETIDO                   VARCHAR(1),
    CODIGONCM                       VARCHAR(10),
    CODNATRECEITA                   VARCHAR(10),
    IDCLASFISCJAVA                  INTEGER,
    VERSION                         DATE,
    CODDCTF_PIS                     VARCHAR(10),
    CODDCTF_COFINS                  VARCHAR(10),
    IDNATRECEITA                    INTEGER,
    CONSTRAINT PK_CLASFISC PRIMARY KEY (CODCLASFIS)
);

CREATE INDEX IDX_CLASFISC_NCM ON CLASFISC (CODIGONCM);
CREATE INDEX IDX_CLASFISC_IDJAVA ON CLASFISC (IDCLASFISCJAVA);

CREATE GENERATOR GEN_COD_CLASFISC;
