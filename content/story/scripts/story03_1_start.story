scene sbg0002
music 15
13	Two bowls, one question. No credit on either.	麺が二杯に、質問ひとつ。どっちもツケはお断り。
1	Who sells the white masks?	白い仮面を売ってるのは誰だ？
13 angry	Nobody sells them. They wash up. Some fool from the fair gives them away as prizes.	売っちゃいないよ。流れ着くのさ。見世物小屋の馬鹿が、景品に配ってるんだ。
5 smile	Oh, like the ones those people are wearing? The ones coming this way?	あ、あの人たちが着けてるやつ？　こっちに来る人たち。
13 angry	Mind the broth!	スープをこぼすんじゃないよ！
