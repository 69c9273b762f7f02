% A logic-grid puzzle for clingo, encoded by places as Tarnwick's proof is:
% every item takes one place of the base category, one item per place and
% category. check_goals writes the facts: cat(K), item(K,I), base(B), and
% one fact per clue, items as (category, item) pairs of numbers.

place(P) :- base(B), item(B,P).
pos(B,I,I) :- base(B), item(B,I).
1 { pos(K,I,P) : place(P) } 1 :- item(K,I), not base(K).
1 { pos(K,I,P) : item(K,I) } 1 :- cat(K), place(P), not base(K).

:- same(A,X,B,Y), pos(A,X,P), not pos(B,Y,P).
:- same(A,X,B,Y), pos(B,Y,P), not pos(A,X,P).
:- differ(A,X,B,Y), pos(A,X,P), pos(B,Y,P).
:- either(A,X,B,Y,C,Z), pos(A,X,P), not pos(B,Y,P), not pos(C,Z,P).

% {A; B} = {C; D}: each of the four goes with one of the other pair.
:- pairs(A,X,B,Y,C,Z,D,W), pos(A,X,P), not pos(C,Z,P), not pos(D,W,P).
:- pairs(A,X,B,Y,C,Z,D,W), pos(B,Y,P), not pos(C,Z,P), not pos(D,W,P).
:- pairs(A,X,B,Y,C,Z,D,W), pos(C,Z,P), not pos(A,X,P), not pos(B,Y,P).
:- pairs(A,X,B,Y,C,Z,D,W), pos(D,W,P), not pos(A,X,P), not pos(B,Y,P).

% if A = B then C = D; clue N.
with(N) :- ifthen(N,A,X,B,Y,_,_,_,_), pos(A,X,P), pos(B,Y,P).
:- ifthen(N,_,_,_,_,C,Z,D,W), with(N), pos(C,Z,P), not pos(D,W,P).
:- ifthen(N,_,_,_,_,C,Z,D,W), with(N), pos(D,W,P), not pos(C,Z,P).

% Order clue N compares A and B in K; ok(N,U,V) lists the places of K that
% keep it.
in(A,X,K,V) :- order(_,A,X,_,_,K), pos(A,X,P), pos(K,V,P).
in(B,Y,K,V) :- order(_,_,_,B,Y,K), pos(B,Y,P), pos(K,V,P).
:- order(N,A,X,B,Y,K), in(A,X,K,U), in(B,Y,K,V), not ok(N,U,V).

#show pos/3.
