/* ICMS ST rates, MVA, base share and FCP rate of a product sold into a state. */
CREATE TABLE STNASAIDAPORUF (
    CODPROD                         VARCHAR(6) NOT NULL,
    UF                              VARCHAR(2) NOT NULL,
    PERCBASE                        DOUBLE PRECISION,
    MVA                             DOUBLE PRECISION,
    ALIQUOTA                        DOUBLE PRECISION,
    ALIQUOTAFCP                     DOUBLE PRECISION,
    CONSTRAINT PK_STNASAIDAPORUF PRIMARY KEY (CODPROD, UF)
);

/* FCP (poverty fund) rate of a product in a state. */
CREATE TABLE ALIQFCPPORUF (
    CODPROD                         VARCHAR(6) NOT NULL,
    UF                              VARCHAR(2) NOT NULL,
    ALIQUOTA                        DOUBLE PRECISION,
    CONSTRAINT PK_ALIQFCPPORUF PRIMARY KEY (CODPROD, UF)
);

/* Named DIFAL base reductions that products point to. */
CREATE TABLE EQUIPREDUCAOBASEDIFAL (
    ID                              INTEGER NOT NULL,
    DESCRICAO                       VARCHAR(100),
    PERCENTUAL                      DOUBLE PRECISION,
    CONSTRAINT PK_EQUIPREDUCAOBASEDIFAL PRIMARY KEY (ID)
);

/* Approximate tax burden per company and goods or service code (IBPT table). */
CREATE TABLE CARGATRIB (
    CODEMPRESA                      VARCHAR(10) NOT NULL,
    CODIGO                          INTEGER NOT NULL,
    EX                              INTEGER NOT NULL,
    TABELA                          VARCHAR(1) NOT NULL,
    DESCRICAO                       VARCHAR(1000),
    ALIQNAC                         DOUBLE PRECISION,
    ALIQIMP                         DOUBLE PRECISION,
    ESTADUAL                        DOUBLE PRECISION,
    MUNICIPAL                       DOUBLE PRECISION,
    VIGENCIAINICIO                  DATE,
    VIGENCIAFIM                     DATE,
    CHAVE                           VARCHAR(20),
    VERSAO                          VARCHAR(20),
    CONSTRAINT PK_CARGATRIB PRIMARY KEY (CODEMPRESA, CODIGO, TABELA, EX)
);

/* DIFAL formulas kept as text, and which one applies per pair of states and kind of customer. */
CREATE TABLE FORMULASDIFAL (
    ID                              INTEGER NOT NULL,
    DESCRICAO                       VARCHAR(100),
    FORMULAUFDESTINO                BLOB SUB_TYPE 1,
    FORMULAUFORIGEM                 BLOB SUB_TYPE 1,
    FORMULABCPORDENTRO              BLOB SUB_TYPE 1,
    CONSTRAINT PK_FORMULASDIFAL PRIMARY KEY (ID)
);

CREATE GENERATOR GEN_FORMULASDIFAL_ID;

CREATE TABLE FORMULASDIFALPORESTADO (
    UFORIGEM                        VARCHAR(2) NOT NULL,
    UFDESTINO                       VARCHAR(2) NOT NULL,
    FORMULACLICONTRIB               INTEGER,
    FORMULACLINAOCONTRIB            INTEGER,
    BCICMSCONTRIBDENTRO             INTEGER,
    BCDIFALCONTRIBDENTRO            INTEGER,
    BCICMSNAOCONTRIBDENTRO          INTEGER,
    BCDIFALNAOCONTRIBDENTRO         INTEGER,
    CONSTRAINT PK_FORMULASDIFALPORESTADO PRIMARY KEY (UFORIGEM, UFDESTINO)
);
