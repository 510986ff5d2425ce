-- The columns custom reports offer, for the three kinds of report. Each
-- fieldname is valid in its kind's FROM clause; datatype: 1 text, 2 number,
-- 3 date, 4 yes/no, 5 time. Widths are in inches. A key marked lost or stolen
-- (LostKeys) is not held.
CREATE TABLE RptSpec (SpecID INTEGER NOT NULL, usewith TEXT(20) NOT NULL, "Desc" TEXT NOT NULL,
    fieldname TEXT NOT NULL, datatype INTEGER NOT NULL, ismemo INTEGER NOT NULL DEFAULT 0,
    defwidth REAL, IsCurrency INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (usewith, SpecID));

-- Key assignments with their person, key and what the key opens.
INSERT INTO RptSpec VALUES (1, 'peopleskeys', 'Last Name', 'people.LastName', 1, 0, 1.4, 0);
INSERT INTO RptSpec VALUES (2, 'peopleskeys', 'First Name', 'people.FirstName', 1, 0, 1.4, 0);
INSERT INTO RptSpec VALUES (3, 'peopleskeys', 'Key Code', 'peopleskeys.KeyID', 1, 0, 1, 0);
INSERT INTO RptSpec VALUES (4, 'peopleskeys', 'Opens', 'functions.FunctDesc', 1, 0, 2.5, 0);
INSERT INTO RptSpec VALUES (5, 'peopleskeys', 'Issued', 'peopleskeys.IssuedDate', 3, 0, 1, 0);
INSERT INTO RptSpec VALUES (6, 'peopleskeys', 'Returned', 'peopleskeys.ReturnedDate', 3, 0, 1, 0);
INSERT INTO RptSpec VALUES (7, 'peopleskeys', 'Returned (Yes or No)',
    '(peopleskeys.ReturnedDate IS NOT NULL)', 4, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (8, 'peopleskeys', 'Days Out',
    'CAST(julianday(coalesce(peopleskeys.ReturnedDate, date(''now'', ''localtime''))) - julianday(peopleskeys.IssuedDate) AS INTEGER)',
    2, 0, 0.8, 0);
INSERT INTO RptSpec VALUES (9, 'peopleskeys', 'Comments', 'people.Comments', 1, 1, 3, 0);
INSERT INTO RptSpec VALUES (10, 'peopleskeys', 'Person Number', 'people.PeopleID', 2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (11, 'peopleskeys', 'Assignment Number', 'peopleskeys.PeopKeysID', 2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (12, 'peopleskeys', 'Keys the Person Holds Now',
    '(SELECT count(*) FROM PeoplesKeys held WHERE held.PeopleID = peopleskeys.PeopleID AND held.ReturnedDate IS NULL AND held.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys))',
    2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (13, 'peopleskeys', 'People Holding the Key Now',
    '(SELECT count(DISTINCT held.PeopleID) FROM PeoplesKeys held WHERE held.KeyID = peopleskeys.KeyID AND held.ReturnedDate IS NULL AND held.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys))',
    2, 0, 0.9, 0);

INSERT INTO RptSpec VALUES (14, 'peopleskeys', 'Lost or Stolen',
    '(SELECT l.Kind FROM LostKeys l WHERE l.PeopKeysID = peopleskeys.PeopKeysID)', 1, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (15, 'peopleskeys', 'Held Now (Yes or No)',
    '(peopleskeys.ReturnedDate IS NULL AND peopleskeys.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys))',
    4, 0, 0.9, 0);

-- People only.
INSERT INTO RptSpec VALUES (1, 'people', 'Last Name', 'people.LastName', 1, 0, 1.6, 0);
INSERT INTO RptSpec VALUES (2, 'people', 'First Name', 'people.FirstName', 1, 0, 1.6, 0);
INSERT INTO RptSpec VALUES (3, 'people', 'Comments', 'people.Comments', 1, 1, 3.5, 0);
INSERT INTO RptSpec VALUES (4, 'people', 'Person Number', 'people.PeopleID', 2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (5, 'people', 'Keys Held Now',
    '(SELECT count(*) FROM PeoplesKeys held WHERE held.PeopleID = people.PeopleID AND held.ReturnedDate IS NULL AND held.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys))',
    2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (6, 'people', 'Keys Ever Issued',
    '(SELECT count(*) FROM PeoplesKeys held WHERE held.PeopleID = people.PeopleID)', 2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (7, 'people', 'Holds Keys Now (Yes or No)',
    'EXISTS (SELECT 1 FROM PeoplesKeys held WHERE held.PeopleID = people.PeopleID AND held.ReturnedDate IS NULL AND held.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys))',
    4, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (8, 'people', 'Last Key Issued',
    '(SELECT max(held.IssuedDate) FROM PeoplesKeys held WHERE held.PeopleID = people.PeopleID)',
    3, 0, 1, 0);

-- Keys with what they open.
INSERT INTO RptSpec VALUES (1, 'keys', 'Key Code', 'keys.KeyID', 1, 0, 1, 0);
INSERT INTO RptSpec VALUES (2, 'keys', 'Opens', 'functions.FunctDesc', 1, 0, 3, 0);
INSERT INTO RptSpec VALUES (3, 'keys', 'Function Number', 'functions.FunctID', 2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (4, 'keys', 'People Holding It Now',
    '(SELECT count(DISTINCT held.PeopleID) FROM PeoplesKeys held WHERE held.KeyID = keys.KeyID AND held.ReturnedDate IS NULL AND held.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys))',
    2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (5, 'keys', 'Times Issued',
    '(SELECT count(*) FROM PeoplesKeys held WHERE held.KeyID = keys.KeyID)', 2, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (6, 'keys', 'Out Now (Yes or No)',
    'EXISTS (SELECT 1 FROM PeoplesKeys held WHERE held.KeyID = keys.KeyID AND held.ReturnedDate IS NULL)',
    4, 0, 0.9, 0);
INSERT INTO RptSpec VALUES (7, 'keys', 'Last Issued',
    '(SELECT max(held.IssuedDate) FROM PeoplesKeys held WHERE held.KeyID = keys.KeyID)', 3, 0, 1, 0);
