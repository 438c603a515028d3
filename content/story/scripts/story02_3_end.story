scene sbg0001
music 13
6 smile	Hah! Haven't been on my back since the wreck. Here's your page.	はっ！　ひっくり返ったのは難破以来だ。ほれ、例のページだ。
3	"The belfry sank with its ringer, who would not leave his post." Signed, O. Farrant.	「鐘楼は、持ち場を離れぬ鐘つきと共に沈んだ」署名は、O・ファラント。
2	The Commissioner. She was there.	長官だ。あの夜、そこにいた。
1	And somebody has been selling those masks. Night Market, anyone?	それに、あの仮面を売ってる奴がいる。夜市へ行こうか。
