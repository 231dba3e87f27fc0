/* Company parameters without a column of their own, by company and name; the value columns as in
   PARADIV, plus a caption and whether the parameter belongs to the rules panel. */
CREATE TABLE PARADIVEMP (
    ID_CODEMPRESA          CHAR(2) NOT NULL,
    ID_DESCRICAO           VARCHAR(50) NOT NULL,
    TIPO                   VARCHAR(1),
    CAMPOSTRING            VARCHAR(500),
    CAMPOCHAR              VARCHAR(1),
    CAMPODATE              DATE,
    CAMPOINTEGER           DOUBLE PRECISION,
    CAMPOFLOAT             DOUBLE PRECISION,
    CAMPOBLOB              BLOB SUB_TYPE 1 SEGMENT SIZE 80,
    LEGENDA                VARCHAR(100),
    UTILIZA_PAINEL_REGRAS  INTEGER DEFAULT 0,
    CONSTRAINT PK_PARADIVEMP PRIMARY KEY (ID_CODEMPRESA, ID_DESCRICAO)
);
