scene sbg0004
music 13
3	I've read the whole archive under "bell". One page is missing.	書庫の「鐘」の項は全部読みました。一ページだけ、抜けています。
1	Who signed it out?	持ち出したのは？
3 sad	The night watch. They've shut the Long Stair, too. Nobody up or down till dawn.	夜警です。長階段も封鎖しました。夜明けまで誰も通さないそうです。
7 smile	There are four hundred steps and one roof. I know which I'm taking.	階段なら四百段、屋根ならひとっ飛び。あたしは屋根ね。
1	We'll knock. Then we'll apologise.	まずノックする。謝るのはその後だ。
