/* The fiscal operation codes (CFOP) each tax situation (CST) may be used with. */
CREATE TABLE CST_CFOP (
    CODTRIBUT                       VARCHAR(3) NOT NULL,
    CFOP                            VARCHAR(4) NOT NULL,
    CONSTRAINT PK_CST_CFOP PRIMARY KEY (CODTRIBUT, CFOP)
);
