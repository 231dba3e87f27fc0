/* Customer complement: references and the address printed on NF-e, one row per customer. */
CREATE TABLE COMPCLIE (
    CODCLIENTE            VARCHAR(8) NOT NULL,
    REFCOMERCIAIS         BLOB SUB_TYPE 1,
    REFBANCARIAS          BLOB SUB_TYPE 1,
    USUARIO               VARCHAR(20),
    DATA_LIB              DATE,
    ENDERECONFE           VARCHAR(60),
    NUMERONFE             VARCHAR(10),
    COMPLEMENTONFE        VARCHAR(60),
    IMPORTADOZEZURURAVIZ  VARCHAR(1),
    BAIRRONFE             VARCHAR(30),
    ESTADONFE             VARCHAR(2),
    CODCIDADENFE          VARCHAR(10),
    CEPNFE                VARCHAR(10),
    CONSTRAINT PK_COMPCLIE PRIMARY KEY (CODCLIENTE)
);
