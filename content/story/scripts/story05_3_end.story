scene sbg0003
music 13
-	The bell gives one last note, soft as a cup set down, and the water closes over it.	鐘は最後にひとつ、茶碗を置くような音を立て、水の下へ還っていった。
scene sbg0004
17 smile	Twenty-three wards, and every lamp lit. Where's Miss Noll?	二十三区、全灯点灯です。ノルさんは？
1 smile	Asleep on your filing. Garrow says he'll flatten whoever wakes her.	君の書類の上で眠ってる。起こした奴はギャロウが潰すってさ。
8 smile	Then we shall work quietly. Is there any tea?	では、静かに働きましょう。お茶はある？
17 smile	There is. And for once, it's hot.	あります。しかも今夜は、熱いですよ。
